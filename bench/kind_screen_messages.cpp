// The Messages cases, in the program of the data-kind screen's cases, on
// backups of their own handed to the screen: a conversation 0 of 200,000
// messages, from the selection of Messages to its first bubbles painted,
// beside one of 1,000 messages, with the longest gap of a 10 ms timer while
// the rest is laid out and the memory that the layout adds; Messages
// selected again beside a plain repaint; and a conversation 0 of one message
// of 16 MiB of line ends, selection to painted beside one of a one-line
// message, with the memory it adds.
#include <benchmark/benchmark.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <memory>

#include "apptest/program_moves.h"
#include "kind_screen_bench.h"
#include "kind_screen_program.h"
#include "resident_memory.h"
#include "window/content/rw_kind_message_window.h"

namespace bench::screen {
namespace {

constexpr size_t kLongMessages = 200000;
constexpr size_t kShortMessages = 1000;
constexpr size_t kHugeText = size_t(16) << 20;
// Conversations after conversation 0, so that the list grid has rows.
constexpr int kOtherConversations = 20;

// A backup with nothing but conversations: `first` as conversation 0, then
// a few short ones.
std::unique_ptr<app::Device> MessagesDevice(std::unique_ptr<app::Sms> first) {
  auto device = std::make_unique<app::Device>();
  for (KindCode code = 0; code < app::Device::kKindCount; ++code) {
    device->kind_lists[code] = std::make_unique<app::KindList>(code);
  }
  app::KindList& chats = *device->kind_lists[KindSms];
  first->another = "First";
  chats.Add(std::move(first));
  for (int i = 0; i < kOtherConversations; ++i) {
    auto chat = MakeConversation(10);
    chat->another = wxString::Format("Friend %d", i);
    chats.Add(std::move(chat));
  }
  return device;
}

std::unique_ptr<app::Sms> OneMessage(const wxString& text) {
  auto chat = MakeConversation(1);
  chat->messages.front()->text = text;
  return chat;
}

// Counts the chat view's paints, in front of its own handler.
class PaintCounter : public wxEvtHandler {
 public:
  explicit PaintCounter(wxWindow& view) : view_(view) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      ++paints_;
      event.Skip();
    });
    view.PushEventHandler(this);
  }
  ~PaintCounter() override { view_.PopEventHandler(); }
  int paints() const { return paints_; }

 private:
  wxWindow& view_;
  int paints_ = 0;
};

// The scene's screen showing the case's own backups, and the moves and
// paints that the cases time on it.
class MessagesScreen {
 public:
  explicit MessagesScreen(KindScene& scene) : scene_(scene) {}
  // Shows the large backup again, as the other cases find the screen.
  ~MessagesScreen() { ShowAgain(scene_.frame(), scene_.device()); }

  app::RwKindMessageWindow& view() { return *scene_.screen().message_window(); }

  // The screen showing `device` from the start: Call History, the chat view
  // empty.
  void ShowFresh(app::Device& device) {
    PressBack(scene_.screen());
    HandOver(scene_.frame(), device);
    PumpUntil([this] { return Idle(scene_.frame()); });
  }

  // Selection of Messages until the chat view has painted its first bubbles.
  double FirstBubblesMs() {
    PaintCounter counter(view());
    const Clock::time_point start = Clock::now();
    app::SelectKind(scene_.screen(), KindSms);
    PaintNow(scene_.screen());
    view().Update();
    // A view just shown paints at GTK's next frame; GTK draws before wx's
    // idle work, so no slice of the layout comes first.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (counter.paints() == 0) loop->DispatchTimeout(1);
    return MillisecondsSince(start);
  }

  void SelectOther() {
    app::SelectKind(scene_.screen(), KindCallHistory);
    PaintNow(scene_.screen());
  }

  // The screen and the chat view painted again, as they are.
  double RepaintMs() {
    const Clock::time_point start = Clock::now();
    PaintNow(scene_.screen());
    view().Update();
    return MillisecondsSince(start);
  }

  void WaitWhole() {
    PumpUntil([this] { return view().LayoutWhole(); });
  }

 private:
  KindScene& scene_;
};

KindScene* SceneOrSkip(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) state.SkipWithError("the large backup is missing");
  return scene;
}

// The resident memory that `work` adds, and its peak above the start, in MiB.
struct Added {
  double resident = 0;
  double peak = 0;
};
template <class Work>
Added MemoryAddedBy(Work work) {
  RestartPeakResident();
  const double before = ResidentMiB();
  work();
  const double peak = PeakResidentMiB();
  RestartPeakResident();
  return {ResidentMiB() - before, peak - before};
}

// The first bubbles of the long conversation and of the short one, and
// what the long one's layout takes after them.
struct LongRound {
  double long_ms = 0;
  double short_ms = 0;
  double whole_ms = 0;
  double longest_gap_ms = 0;
  Added added;
};

LongRound RunLongRound(MessagesScreen& screen, app::Device& long_device, app::Device& short_device) {
  LongRound round;
  screen.ShowFresh(long_device);
  round.added = MemoryAddedBy([&] {
    const Clock::time_point start = Clock::now();
    round.long_ms = screen.FirstBubblesMs();
    GapTimer timer;
    screen.WaitWhole();
    round.whole_ms = MillisecondsSince(start);
    round.longest_gap_ms = timer.longest_ms();
  });
  // The short one starts on a heap trimmed alike.
  screen.ShowFresh(short_device);
  RestartPeakResident();
  round.short_ms = screen.FirstBubblesMs();
  screen.WaitWhole();
  return round;
}

// The first round is the process's first showing of Messages, reported
// apart (first_ms); the timed rounds follow it.
void LongConversationCase(benchmark::State& state) {
  KindScene* scene = SceneOrSkip(state);
  if (scene == nullptr) return;
  const std::unique_ptr<app::Device> long_device = MessagesDevice(MakeConversation(kLongMessages));
  const std::unique_ptr<app::Device> short_device = MessagesDevice(MakeConversation(kShortMessages));
  MessagesScreen screen(*scene);
  const LongRound first = RunLongRound(screen, *long_device, *short_device);
  double long_ms = 0;
  double short_ms = 0;
  double whole_ms = 0;
  double longest_gap_ms = first.longest_gap_ms;
  Added added;
  for (auto _ : state) {
    const LongRound round = RunLongRound(screen, *long_device, *short_device);
    long_ms += round.long_ms;
    short_ms += round.short_ms;
    whole_ms += round.whole_ms;
    longest_gap_ms = std::max(longest_gap_ms, round.longest_gap_ms);
    added = round.added;
    state.SetIterationTime(round.long_ms / 1e3);
  }
  state.counters["short_ms"] = benchmark::Counter(short_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = long_ms / short_ms;
  state.counters["first_ms"] = first.long_ms;
  state.counters["first_short_ms"] = first.short_ms;
  state.counters["whole_ms"] = benchmark::Counter(whole_ms, benchmark::Counter::kAvgIterations);
  state.counters["longest_gap_ms"] = longest_gap_ms;
  state.counters["added_mib"] = added.resident;
  state.counters["peak_mib"] = added.peak;
}

// Messages selected again, its 200,000 bubbles kept, beside a plain repaint
// of the screen showing them, both in each iteration.
void SelectedAgainCase(benchmark::State& state) {
  KindScene* scene = SceneOrSkip(state);
  if (scene == nullptr) return;
  const std::unique_ptr<app::Device> device = MessagesDevice(MakeConversation(kLongMessages));
  MessagesScreen screen(*scene);
  screen.ShowFresh(*device);
  screen.FirstBubblesMs();
  screen.WaitWhole();
  screen.SelectOther();
  const double first_ms = screen.FirstBubblesMs();
  double again_ms = 0;
  double repaint_ms = 0;
  for (auto _ : state) {
    screen.SelectOther();
    const double ms = screen.FirstBubblesMs();
    again_ms += ms;
    repaint_ms += screen.RepaintMs();
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["whole"] = screen.view().LayoutWhole() ? 1 : 0;
  state.counters["repaint_ms"] = benchmark::Counter(repaint_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = again_ms / repaint_ms;
  state.counters["first_ms"] = first_ms;
}

// A conversation of one message of 16 MiB of line ends, from selection to
// painted, beside one of a one-line message, and the memory it adds.
struct HugeRound {
  double huge_ms = 0;
  double line_ms = 0;
  Added added;
};

HugeRound RunHugeRound(MessagesScreen& screen, app::Device& huge_device, app::Device& line_device) {
  HugeRound round;
  screen.ShowFresh(huge_device);
  round.added = MemoryAddedBy([&] {
    round.huge_ms = screen.FirstBubblesMs();
    screen.WaitWhole();
  });
  screen.ShowFresh(line_device);
  RestartPeakResident();
  round.line_ms = screen.FirstBubblesMs();
  return round;
}

void HugeMessageCase(benchmark::State& state) {
  KindScene* scene = SceneOrSkip(state);
  if (scene == nullptr) return;
  const std::unique_ptr<app::Device> huge_device = MessagesDevice(OneMessage(wxString(kHugeText, '\n')));
  const std::unique_ptr<app::Device> line_device = MessagesDevice(OneMessage("See you at eight"));
  MessagesScreen screen(*scene);
  const HugeRound first = RunHugeRound(screen, *huge_device, *line_device);
  double huge_ms = 0;
  double line_ms = 0;
  Added added;
  for (auto _ : state) {
    const HugeRound round = RunHugeRound(screen, *huge_device, *line_device);
    huge_ms += round.huge_ms;
    line_ms += round.line_ms;
    added = round.added;
    state.SetIterationTime(round.huge_ms / 1e3);
  }
  state.counters["line_ms"] = benchmark::Counter(line_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = huge_ms / line_ms;
  state.counters["first_ms"] = first.huge_ms;
  state.counters["added_mib"] = added.resident;
  state.counters["peak_mib"] = added.peak;
}

}  // namespace

void RegisterMessagesCases() {
  benchmark::RegisterBenchmark("KindScreen/Messages/200000", LongConversationCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Messages/Again", SelectedAgainCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Messages/16MiB", HugeMessageCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->UseManualTime();
}

}  // namespace bench::screen
