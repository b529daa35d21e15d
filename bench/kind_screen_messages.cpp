// The Messages cases, in the program of the data-kind screen's cases, on
// backups of their own handed to the screen: a conversation 0 of 200,000
// messages, from the selection of Messages to its first bubbles painted,
// beside one of 1,000 messages, with the longest gap of a 10 ms timer while
// the rest is laid out, the memory that the layout adds, and another
// conversation chosen after it while its bubbles are freed; Messages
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
  void ShowFresh(app::Device& device) { screen::ShowFresh(scene_.frame(), device); }

  // Selection of Messages until the chat view has painted its first bubbles.
  double FirstBubblesMs() {
    return PaintedMs([this] { app::SelectKind(scene_.screen(), KindSms); });
  }
  // Another conversation chosen until the chat view has painted it.
  double OtherConversationMs() {
    return PaintedMs([this] { scene_.screen().list_grid()->SetGridCursor(1, 0); });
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

  // Until nothing is left to lay out or to free.
  void WaitWhole() {
    PumpUntil([this] { return !view().IdleWorkLeft(); });
  }

 private:
  // `move` until the chat view has painted.
  template <class Move>
  double PaintedMs(Move move) {
    PaintCounter counter(view());
    const Clock::time_point start = Clock::now();
    move();
    PaintNow(scene_.screen());
    view().Update();
    // A view just shown paints at GTK's next frame; GTK draws before wx's
    // idle work, so no slice of the layout comes first.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (counter.paints() == 0) loop->DispatchTimeout(1);
    return MillisecondsSince(start);
  }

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

// One round: the big conversation from the selection of Messages to its
// first bubbles painted, then until its layout is whole, with the longest
// gap of a 10 ms timer meanwhile and the memory it adds; another
// conversation chosen after it, to painted, with the longest gap while its
// bubbles go; then the small conversation's first bubbles.
struct Round {
  double big_ms = 0;
  double small_ms = 0;
  double whole_ms = 0;
  double longest_gap_ms = 0;
  double other_ms = 0;
  double other_gap_ms = 0;
  Added added;
};

Round RunRound(MessagesScreen& screen, app::Device& big, app::Device& small) {
  Round round;
  screen.ShowFresh(big);
  round.added = MemoryAddedBy([&] {
    const Clock::time_point start = Clock::now();
    round.big_ms = screen.FirstBubblesMs();
    GapTimer timer;
    screen.WaitWhole();
    round.whole_ms = MillisecondsSince(start);
    round.longest_gap_ms = timer.longest_ms();
  });
  round.other_ms = screen.OtherConversationMs();
  {
    GapTimer timer;
    PumpUntil([&screen] { return !screen.view().IdleWorkLeft(); });
    round.other_gap_ms = timer.longest_ms();
  }
  // The small one starts on a heap trimmed alike.
  screen.ShowFresh(small);
  RestartPeakResident();
  round.small_ms = screen.FirstBubblesMs();
  screen.WaitWhole();
  return round;
}

// Rounds of conversation 0 `big` beside `small` (`ratio`). The first round
// is the process's first showing of Messages, reported apart (`first_ms`);
// the timed rounds follow it.
void BigBesideSmallCase(benchmark::State& state, std::unique_ptr<app::Sms> big, std::unique_ptr<app::Sms> small) {
  KindScene* scene = SceneOrSkip(state);
  if (scene == nullptr) return;
  const std::unique_ptr<app::Device> big_device = MessagesDevice(std::move(big));
  const std::unique_ptr<app::Device> small_device = MessagesDevice(std::move(small));
  MessagesScreen screen(*scene);
  const Round first = RunRound(screen, *big_device, *small_device);
  double big_ms = 0;
  double small_ms = 0;
  double whole_ms = 0;
  double longest_gap_ms = first.longest_gap_ms;
  double other_ms = 0;
  double other_gap_ms = first.other_gap_ms;
  Added added;
  for (auto _ : state) {
    const Round round = RunRound(screen, *big_device, *small_device);
    big_ms += round.big_ms;
    small_ms += round.small_ms;
    whole_ms += round.whole_ms;
    longest_gap_ms = std::max(longest_gap_ms, round.longest_gap_ms);
    other_ms += round.other_ms;
    other_gap_ms = std::max(other_gap_ms, round.other_gap_ms);
    added = round.added;
    state.SetIterationTime(round.big_ms / 1e3);
  }
  state.counters["small_ms"] = benchmark::Counter(small_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = big_ms / small_ms;
  state.counters["first_ms"] = first.big_ms;
  state.counters["first_small_ms"] = first.small_ms;
  state.counters["whole_ms"] = benchmark::Counter(whole_ms, benchmark::Counter::kAvgIterations);
  state.counters["longest_gap_ms"] = longest_gap_ms;
  state.counters["other_ms"] = benchmark::Counter(other_ms, benchmark::Counter::kAvgIterations);
  state.counters["other_gap_ms"] = other_gap_ms;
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

}  // namespace

void RegisterMessagesCases() {
  // 200,000 messages beside 1,000.
  benchmark::RegisterBenchmark("KindScreen/Messages/200000",
                               [](benchmark::State& state) {
                                 BigBesideSmallCase(state, MakeConversation(kLongMessages),
                                                    MakeConversation(kShortMessages));
                               })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Messages/Again", SelectedAgainCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->UseManualTime();
  // One message of 16 MiB of line ends beside a one-line message.
  benchmark::RegisterBenchmark("KindScreen/Messages/16MiB",
                               [](benchmark::State& state) {
                                 BigBesideSmallCase(state, OneMessage(wxString(kHugeText, '\n')),
                                                    OneMessage("See you at eight"));
                               })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->UseManualTime();
}

}  // namespace bench::screen
