// The chat view's cases: a conversation of 1,000 messages made of the large
// backup's phrases (one in ten of 200 to 600 characters, some of those with
// line ends or a long link), laid out beside one Pango layout per text at the
// bubble's width in the view's font (and beside the GetPartialTextExtents
// per text that an older wrapper took), and beside measuring prefix by
// prefix; painted at its top and scrolled halfway, beside a view of its
// first 10 messages.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/frame.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kind_screen_bench.h"
#include "kit/large_backup.h"
#include "util/utf8.h"
#include "window/content/chat_layout.h"
#include "window/content/rw_kind_message_window.h"

namespace bench::screen {
namespace {

constexpr size_t kMessages = 1000;
constexpr size_t kFew = 10;
// The view's size beside the narrowed list grid.
const wxSize kViewSize(400, 480);

using Engine = std::mt19937;

// Phrases up to 200-600 characters: a third with line ends between some
// phrases, a third ending in a link too long for a line.
std::string LongText(Engine& engine, const std::vector<std::string>& phrases) {
  const size_t length = 200 + engine() % 401;
  const unsigned shape = engine() % 3;
  std::string link;
  if (shape == 2) {
    link = " https://www.example.com/photos/2013/summer-trip/album?id=";
    while (link.size() < 100) link += char('a' + engine() % 26);
  }
  std::string text;
  while (text.size() + link.size() < length) {
    if (!text.empty()) text += shape == 1 && engine() % 3 == 0 ? "\n" : " ";
    text += phrases[engine() % phrases.size()];
  }
  text += link;
  text.resize(length);
  return text;
}

// The view's whole layout of `conversation`: its first screenful at once,
// then the rest at idle time.
void LayOutWhole(app::RwKindMessageWindow& view, const app::Sms& conversation) {
  view.ShowConversation(&conversation);
  while (!view.LayoutWhole()) Pump();
}

// A shown frame holding one view.
app::RwKindMessageWindow* ShowView(const wxPoint& where) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "chat", where, wxDefaultSize);
  frame->SetClientSize(kViewSize);
  auto* view = new app::RwKindMessageWindow(frame, wxID_ANY, wxPoint(0, 0), kViewSize);
  frame->Show();
  return view;
}

// The views and conversations, made at the first chat case; the first
// layout and paint in the process are timed then.
class ChatScene {
 public:
  static ChatScene& Get() {
    if (scene_ == nullptr) scene_ = new ChatScene();
    return *scene_;
  }
  static void Release() {
    if (scene_ == nullptr) return;
    scene_->many_->GetParent()->Destroy();
    scene_->few_->GetParent()->Destroy();
    delete scene_;
    scene_ = nullptr;
  }

  app::RwKindMessageWindow& many() { return *many_; }
  app::RwKindMessageWindow& few() { return *few_; }
  const app::Sms& conversation() const { return *conversation_; }
  double first_layout_ms() const { return first_layout_ms_; }
  double first_paint_ms() const { return first_paint_ms_; }
  // The theme had the bubble pictures (1) or they were drawn plain (0).
  double pictures() const { return app::HasPictures(*many_->bubbles().front()) ? 1 : 0; }

 private:
  ChatScene() : conversation_(MakeConversation(kMessages)), first_ten_(MakeConversation(kFew)) {
    many_ = ShowView(wxPoint(0, 0));
    few_ = ShowView(wxPoint(kViewSize.x + 40, 0));
    while (!many_->IsShownOnScreen() || !few_->IsShownOnScreen()) Pump();
    Pump();
    Clock::time_point start = Clock::now();
    LayOutWhole(*many_, *conversation_);
    first_layout_ms_ = MillisecondsSince(start);
    start = Clock::now();
    many_->Update();
    first_paint_ms_ = MillisecondsSince(start);
    LayOutWhole(*few_, *first_ten_);
    Pump();
  }

  static ChatScene* scene_;
  std::unique_ptr<app::Sms> conversation_;
  std::unique_ptr<app::Sms> first_ten_;
  app::RwKindMessageWindow* many_ = nullptr;
  app::RwKindMessageWindow* few_ = nullptr;
  double first_layout_ms_ = 0;
  double first_paint_ms_ = 0;
};

ChatScene* ChatScene::scene_ = nullptr;

// One Pango layout per text, in the view's font, wrapped at the bubble's
// width by word and character, its lines made: the least that wrapping by
// Pango costs.
double PangoLayoutMs(const app::Sms& conversation, const wxFont& font) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  PangoContext* context = pango_cairo_create_context(cairo);
  int lines = 0;
  const Clock::time_point start = Clock::now();
  for (const auto& message : conversation.messages) {
    const std::string text = app::ToUtf8(message->text);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    pango_layout_set_width(layout, app::chat::kWrapWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    lines += pango_layout_get_line_count(layout);
    g_object_unref(layout);
  }
  benchmark::DoNotOptimize(lines);
  const double ms = MillisecondsSince(start);
  g_object_unref(context);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return ms;
}

// One GetPartialTextExtents per text, in the view's font, on one DC.
double PartialExtentsMs(const app::Sms& conversation, const wxFont& font) {
  wxBitmap surface(1, 1);
  wxMemoryDC dc(surface);
  dc.SetFont(font);
  wxArrayInt widths;
  const Clock::time_point start = Clock::now();
  for (const auto& message : conversation.messages) {
    if (!message->text.empty()) dc.GetPartialTextExtents(message->text, widths);
    benchmark::DoNotOptimize(widths);
  }
  return MillisecondsSince(start);
}

// The extent of every prefix of every text: the cost of wrapping by
// trying prefixes.
double PrefixByPrefixMs(const app::Sms& conversation, const wxFont& font) {
  wxBitmap surface(1, 1);
  wxMemoryDC dc(surface);
  dc.SetFont(font);
  wxCoord width = 0;
  wxCoord height = 0;
  const Clock::time_point start = Clock::now();
  for (const auto& message : conversation.messages) {
    for (size_t n = 1; n <= message->text.length(); ++n) dc.GetTextExtent(message->text.Left(n), &width, &height);
    benchmark::DoNotOptimize(width);
  }
  return MillisecondsSince(start);
}

// The view's whole layout of the conversation (ShowConversation, then its
// idle slices) against one Pango layout per text, and against one
// partial-extents measurement per text, all in each iteration.
void Layout(benchmark::State& state) {
  ChatScene& scene = ChatScene::Get();
  app::RwKindMessageWindow& view = scene.many();
  double baseline_ms = 0;
  double extents_ms = 0;
  double layout_ms = 0;
  for (auto _ : state) {
    baseline_ms += PangoLayoutMs(scene.conversation(), view.GetFont());
    extents_ms += PartialExtentsMs(scene.conversation(), view.GetFont());
    const Clock::time_point start = Clock::now();
    LayOutWhole(view, scene.conversation());
    const double ms = MillisecondsSince(start);
    layout_ms += ms;
    state.SetIterationTime(ms / 1e3);
    Pump();
  }
  state.counters["baseline_ms"] = benchmark::Counter(baseline_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = layout_ms / baseline_ms;
  state.counters["extents_ms"] = benchmark::Counter(extents_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio_extents"] = layout_ms / extents_ms;
  state.counters["first_ms"] = scene.first_layout_ms();
  state.counters["pictures"] = scene.pictures();
}

void PrefixByPrefix(benchmark::State& state) {
  ChatScene& scene = ChatScene::Get();
  const wxFont font = scene.many().GetFont();
  double baseline_ms = 0;
  double prefix_ms = 0;
  for (auto _ : state) {
    baseline_ms += PartialExtentsMs(scene.conversation(), font);
    const double ms = PrefixByPrefixMs(scene.conversation(), font);
    prefix_ms += ms;
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["baseline_ms"] = benchmark::Counter(baseline_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = prefix_ms / baseline_ms;
}

// A whole paint of the 1,000-message view at `where` (0 its top, 0.5
// halfway down) against one of the view of 10, both in each iteration.
void Paint(benchmark::State& state, double where) {
  ChatScene& scene = ChatScene::Get();
  app::RwKindMessageWindow& many = scene.many();
  app::RwKindMessageWindow& few = scene.few();
  many.Scroll(0, int(where * (many.GetVirtualSize().y - many.GetClientSize().y)));
  Pump();
  double few_ms = 0;
  double many_ms = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    PaintNow(few);
    few_ms += MillisecondsSince(start);
    start = Clock::now();
    PaintNow(many);
    const double ms = MillisecondsSince(start);
    many_ms += ms;
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["ten_ms"] = benchmark::Counter(few_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = many_ms / few_ms;
  state.counters["first_ms"] = scene.first_paint_ms();
  state.counters["pictures"] = scene.pictures();
}

}  // namespace

std::unique_ptr<app::Sms> MakeConversation(size_t count) {
  const std::vector<std::string> phrases = kit::LargeMessagePhrases();
  Engine engine(15);
  auto conversation = std::make_unique<app::Sms>();
  for (size_t i = 0; i < count; ++i) {
    auto message = std::make_unique<app::Message>();
    const std::string text = i % 10 == 9 ? LongText(engine, phrases) : phrases[engine() % phrases.size()];
    message->text = wxString::FromUTF8(text);
    message->type = engine() % 2;
    message->date = wxString::Format("2013-%02zu-%02zu %02zu:%02zu:00", 1 + i / 100 % 12, 1 + i % 28, i % 24, i % 60);
    conversation->messages.push_back(std::move(message));
  }
  return conversation;
}

void RegisterChatCases() {
  benchmark::RegisterBenchmark("Chat/Layout/1000", Layout)->Unit(benchmark::kMillisecond)->UseManualTime();
  benchmark::RegisterBenchmark("Chat/PrefixByPrefix/1000", PrefixByPrefix)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->UseManualTime();
  benchmark::RegisterBenchmark("Chat/Paint/1000/Top", [](benchmark::State& state) { Paint(state, 0); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
  benchmark::RegisterBenchmark("Chat/Paint/1000/Halfway", [](benchmark::State& state) { Paint(state, 0.5); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
}

void ReleaseChatCases() { ChatScene::Release(); }

}  // namespace bench::screen
