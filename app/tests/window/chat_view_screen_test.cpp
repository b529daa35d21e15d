// What the chat view puts on the screen: its paint handler draws the
// bubbles at the scroll position, also in the strip that a wheel scroll
// uncovers, on the view's white.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "chat_test_kit.h"
#include "window/content/rw_kind_message_window.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Whether the top piece of every bubble within the client area is on the
// screen where the scroll position puts it, with the view's white to its left.
bool TopsWhereTheyBelong(RwKindMessageWindow& view) {
  const wxImage screen = ScreenPixels(view);
  const int scrolled = view.GetViewStart().y;
  int seen = 0;
  for (const auto& bubble : view.bubbles()) {
    const int y = bubble->top_y - scrolled;
    if (y < 0 || y >= screen.GetHeight()) continue;
    const wxColour top = bubble->outgoing ? kOutTop : kInTop;
    if (HexAt(screen, bubble->top_x + 1, y) != Hex(top) || HexAt(screen, bubble->top_x - 1, y) != "#FFFFFF") {
      return false;
    }
    ++seen;
  }
  return seen >= 2;
}

TEST(ChatViewOnScreen, PaintsAtTheScrollPositionAfterAWheelNotch) {
  ThemeFixture theme(BubbleEntries());
  auto* frame = new wxFrame(nullptr, wxID_ANY, "chat", wxPoint(0, 0), wxSize(400, 300));
  auto* view = new RwKindMessageWindow(frame, wxID_ANY, wxPoint(0, 0), frame->GetClientSize());
  std::vector<Said> messages;
  for (int i = 0; i < 30; ++i) messages.push_back({uint64_t(i % 2), "See you at eight"});
  const auto conversation = Conversation(messages);
  frame->Show();
  view->ShowConversation(conversation.get());
  EXPECT_TRUE(wxtest::PumpUntil([view] { return TopsWhereTheyBelong(*view); }));

  Wheel(*view, -120);
  ASSERT_EQ(view->GetViewStart().y, view->WheelStep());
  EXPECT_TRUE(wxtest::PumpUntil([view] { return TopsWhereTheyBelong(*view); }));
  frame->Destroy();
  wxtest::Pump();
}

constexpr int kScrollIndicator = 12;

// Where the bubble's text lines inked the screen, in view coordinates, once
// the view shows the bubble at its scroll position: empty until then.
wxRect TextInkOnScreen(RwKindMessageWindow& view, const MessageShow& bubble) {
  const wxImage screen = ScreenPixels(view);
  const int scrolled = view.GetViewStart().y;
  const int top = bubble.top_y - scrolled;
  const wxColour top_colour = bubble.outgoing ? kOutTop : kInTop;
  if (top < 0 || top >= screen.GetHeight() || HexAt(screen, bubble.top_x + 1, top) != Hex(top_colour)) return {};
  const wxColour centre = bubble.outgoing ? kOutCenter : kInCenter;
  // Short of the scroll bar's overlay indicator at the view's right edge.
  const wxRect rows(0, bubble.center_y - scrolled, screen.GetWidth() - kScrollIndicator, bubble.center_height);
  return InkBox(screen, {centre, *wxWHITE}, rows);
}

// Texts of many scripts, drawn on the screen by the view's paint handler,
// ink nothing outside their bubble's text column (a smoothed glyph edge
// aside), on either side.
TEST(ChatViewOnScreen, TextsOfEveryScriptStayInTheirColumn) {
  ThemeFixture theme(BubbleEntries());
  auto* frame = new wxFrame(nullptr, wxID_ANY, "chat", wxPoint(0, 0), wxSize(400, 400));
  auto* view = new RwKindMessageWindow(frame, wxID_ANY, wxPoint(0, 0), frame->GetClientSize());
  std::vector<Said> messages;
  for (const ScriptText& text : ScriptTexts()) {
    messages.push_back({0, text.text.c_str()});
    messages.push_back({1, text.text.c_str()});
  }
  const auto conversation = Conversation(messages);
  frame->Show();
  view->ShowConversation(conversation.get());
  for (const auto& bubble : view->bubbles()) {
    view->Scroll(0, bubble->top_y - chat::kMargin);
    wxRect ink;
    ASSERT_TRUE(wxtest::PumpUntil([&] { return !(ink = TextInkOnScreen(*view, *bubble)).IsEmpty(); }))
        << bubble->lines[0];
    const int column = bubble->center_x + bubble->text_offset;
    EXPECT_GE(ink.x, column - 1) << bubble->lines[0];
    EXPECT_LE(ink.x + ink.width, column + chat::kWrapWidth + 1) << bubble->lines[0];
  }
  frame->Destroy();
  wxtest::Pump();
}

}  // namespace
}  // namespace app
