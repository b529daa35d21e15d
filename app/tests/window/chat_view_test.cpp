// The chat view as a window: its layout in its own font, its scrolling,
// and what it draws at its scroll position on the test theme.
#include "window/content/rw_kind_message_window.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>

#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "chat_test_kit.h"
#include "util/image_util.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// A view 400 by 300 in a frame, on a theme of the given pictures.
class ChatView : public testing::Test {
 protected:
  explicit ChatView(const std::vector<ThemeEntry>& pictures = BubbleEntries())
      : theme_(pictures),
        frame_(new wxFrame(nullptr, wxID_ANY, "chat")),
        view_(new RwKindMessageWindow(frame_, wxID_ANY, wxPoint(0, 0), wxSize(400, 300))) {}
  ~ChatView() override {
    frame_->Destroy();
    wxtest::Pump();
  }

  wxImage Drawn() { return Rendered(*view_, wxDefaultSize, kGround); }

  // Messages enough to scroll: 30 of two lines each.
  static std::unique_ptr<Sms> Long() {
    std::vector<Said> messages;
    for (int i = 0; i < 30; ++i) messages.push_back({uint64_t(i % 2), "See you at eight, and call me back when you land"});
    return Conversation(messages);
  }

  ThemeFixture theme_;
  wxFrame* frame_;
  RwKindMessageWindow* view_;
};

TEST_F(ChatView, LaysOutEachConversationOnceInItsFont) {
  const auto conversation = Conversation(
      {{0, "On my way"}, {1, "Running late, sorry. The train stopped outside the station for twenty minutes"},
       {0, "Ok\nSee you"}});
  view_->ShowConversation(conversation.get());
  view_->ShowConversation(conversation.get());
  ASSERT_EQ(view_->bubbles().size(), 3u);

  TextMeter meter(view_->GetFont());
  const LineWrap wrap = ViewFontWrap();
  for (size_t i = 0; i < 3; ++i) {
    const MessageShow& bubble = *view_->bubbles()[i];
    const WrappedText wrapped = wrap(conversation->messages[i]->text, 180);
    EXPECT_EQ(bubble.line_height, wrapped.line_height);
    EXPECT_EQ(bubble.lines, wrapped.lines);
    EXPECT_EQ(ImageUtil::SizeOf(*bubble.top_image), i == 1 ? wxSize(200, 10) : wxSize(212, 10));
  }
  EXPECT_GE(view_->bubbles()[1]->lines.size(), 2u);
  EXPECT_EQ(view_->bubbles()[2]->lines.size(), 2u);
  const MessageShow& last = *view_->bubbles().back();
  // wx reports at least the client size.
  EXPECT_EQ(view_->GetVirtualSize(), wxSize(400, std::max(view_->GetClientSize().y, last.bottom_y + 10 + 100)));
  // A wheel notch is three lines of that font.
  EXPECT_EQ(view_->WheelStep(), 3 * (meter.LineHeight() + 6));
}

TEST_F(ChatView, BubblesAtTheirPlacesOnTheTheme) {
  const auto conversation = Conversation({{0, "On my way"}, {1, "Thanks!"}});
  view_->ShowConversation(conversation.get());
  const wxImage image = Drawn();
  const MessageShow& in = *view_->bubbles()[0];
  const MessageShow& out = *view_->bubbles()[1];
  EXPECT_EQ(HexAt(image, 2, 20), Hex(kInTop));
  EXPECT_EQ(HexAt(image, 3, in.center_y + 1), Hex(kInCenter));
  EXPECT_EQ(HexAt(image, 3, in.bottom_y + 9), Hex(kInBottom));
  EXPECT_EQ(HexAt(image, 120, out.top_y), Hex(kOutTop));
  EXPECT_EQ(HexAt(image, 319, out.bottom_y), Hex(kOutBottom));
  EXPECT_EQ(HexAt(image, 1, 20), GroundHex());
  EXPECT_TRUE(HasDarkPixel(image, wxRect(24, in.center_y + 10, 180, in.line_height)));
  EXPECT_TRUE(HasDarkPixel(image, wxRect(130, out.center_y + 10, 180, out.line_height)));
}

TEST_F(ChatView, EmptyConversationDrawsNothingAndDoesNotScroll) {
  const auto conversation = Conversation({});
  view_->ShowConversation(conversation.get());
  view_->Scroll(0, 50);
  EXPECT_EQ(view_->GetViewStart().y, 0);
  EXPECT_EQ(HexAt(Drawn(), 2, 20), GroundHex());
}

TEST_F(ChatView, ClearedViewDrawsNothing) {
  const auto conversation = Conversation({{0, "On my way"}});
  view_->ShowConversation(conversation.get());
  view_->Clear();
  EXPECT_TRUE(view_->bubbles().empty());
  EXPECT_EQ(HexAt(Drawn(), 2, 20), GroundHex());
}

TEST_F(ChatView, DrawsAtItsScrollPositionAndANewConversationStartsAtItsTop) {
  const auto conversation = Long();
  view_->ShowConversation(conversation.get());
  view_->Scroll(0, 15);
  ASSERT_EQ(view_->GetViewStart().y, 15);
  EXPECT_EQ(HexAt(Drawn(), 2, 5), Hex(kInTop));
  EXPECT_EQ(HexAt(Drawn(), 2, 4), GroundHex());

  const auto other = Conversation({{1, "Ok"}});
  view_->ShowConversation(other.get());
  EXPECT_EQ(view_->GetViewStart().y, 0);
  EXPECT_EQ(HexAt(Drawn(), 120, 20), Hex(kOutTop));
}

// A long conversation shows its first screenful at once; the rest lands
// at idle time, the scrolled area growing with it, until the end can be
// scrolled to.
TEST_F(ChatView, LongConversationShowsAScreenfulThenLaysOutTheRestAtIdleTime) {
  std::vector<Said> messages;
  for (int i = 0; i < 2000; ++i) messages.push_back({uint64_t(i % 2), i % 7 ? "On my way" : "Ok\nSee you"});
  const auto conversation = Conversation(messages);
  view_->ShowConversation(conversation.get());
  const BubbleList& bubbles = view_->bubbles();
  ASSERT_GE(bubbles.size(), 2u);
  EXPECT_FALSE(view_->LayoutWhole());
  const int client = view_->GetClientSize().y;
  EXPECT_GE(BubbleBounds(*bubbles.back()).GetBottom(), client);
  EXPECT_LT(BubbleBounds(*bubbles[bubbles.size() - 2]).GetBottom(), client) << "more than a screenful";
  EXPECT_EQ(HexAt(Drawn(), 2, 20), Hex(kInTop));

  int height = view_->GetVirtualSize().y;
  while (!view_->LayoutWhole()) {
    wxtest::Pump();
    ASSERT_GE(view_->GetVirtualSize().y, height);
    height = view_->GetVirtualSize().y;
  }
  ASSERT_EQ(bubbles.size(), messages.size());
  const MessageShow& last = *bubbles.back();
  EXPECT_EQ(height, last.bottom_y + 10 + 100);
  view_->Scroll(0, height);
  const int top = last.top_y - view_->GetViewStart().y;
  EXPECT_EQ(top, client - 100 - 10 - (last.bottom_y - last.top_y));
  const wxImage image = Drawn();
  EXPECT_EQ(HexAt(image, 120, top), Hex(kOutTop));
  EXPECT_EQ(HexAt(image, 120, client - 100), GroundHex());
}

// Another conversation, Clear or the view's end stops what was left to
// lay out; the bubbles dropped are freed at idle time.
TEST_F(ChatView, LayoutLeftToDoEndsWithTheConversation) {
  const auto conversation = Conversation(std::vector<Said>(2000, Said{0, "On my way"}));
  const auto other = Conversation({{1, "Ok"}});
  view_->ShowConversation(conversation.get());
  for (int i = 0; i < 3; ++i) wxtest::Pump();
  view_->ShowConversation(other.get());
  EXPECT_TRUE(view_->LayoutWhole());
  EXPECT_EQ(view_->bubbles().size(), 1u);
  EXPECT_EQ(view_->conversation(), other.get());
  // The bubbles dropped go at idle time.
  EXPECT_TRUE(view_->IdleWorkLeft());
  for (int pumps = 0; pumps < 2000 && view_->IdleWorkLeft(); ++pumps) wxtest::Pump();
  EXPECT_FALSE(view_->IdleWorkLeft());

  view_->ShowConversation(conversation.get());
  view_->Clear();
  EXPECT_TRUE(view_->LayoutWhole());
  EXPECT_EQ(view_->conversation(), nullptr);
  EXPECT_TRUE(view_->bubbles().empty());

  view_->ShowConversation(conversation.get());
  view_->Destroy();
  wxtest::Pump();
}

TEST_F(ChatView, WheelNotchScrollsThreeTextLines) {
  const auto conversation = Long();
  view_->ShowConversation(conversation.get());
  // Scrolled within the whole layout, not the first screenful's.
  for (int pumps = 0; pumps < 1000 && !view_->LayoutWhole(); ++pumps) wxtest::Pump();
  ASSERT_TRUE(view_->LayoutWhole());
  const int step = view_->WheelStep();
  Wheel(*view_, -120);
  EXPECT_EQ(view_->GetViewStart().y, step);
  Wheel(*view_, -60);  // half notches of a smooth wheel add up
  Wheel(*view_, -60);
  EXPECT_EQ(view_->GetViewStart().y, 2 * step);
  Wheel(*view_, 120);
  EXPECT_EQ(view_->GetViewStart().y, step);
  Wheel(*view_, 360);  // not above the top
  EXPECT_EQ(view_->GetViewStart().y, 0);
  Wheel(*view_, -120, wxMOUSE_WHEEL_HORIZONTAL);
  EXPECT_EQ(view_->GetViewStart().y, 0);
  // Not below the bottom.
  for (int i = 0; i < 200; ++i) Wheel(*view_, -120);
  EXPECT_EQ(view_->GetViewStart().y, view_->GetVirtualSize().y - view_->GetClientSize().y);
}

// Made by its class name, as wx's dynamic creation makes it, then created.
TEST_F(ChatView, CreatedByItsClassName) {
  wxObject* made = wxCreateDynamicObject("RwKindMessageWindow");
  auto* view = dynamic_cast<RwKindMessageWindow*>(made);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->Create(frame_, wxID_ANY, wxPoint(0, 0), wxSize(400, 300)));
  const auto conversation = Conversation({{0, "On my way"}});
  view->ShowConversation(conversation.get());
  EXPECT_EQ(view->bubbles().size(), 1u);
}

// A theme without the bubble pictures: plain bubbles, no assert.
class PlainChatView : public ChatView {
 protected:
  PlainChatView() : ChatView({}) {}
};

TEST_F(PlainChatView, DrawsRoundedRectangles) {
  const auto conversation = Conversation({{0, "On my way"}, {1, "Thanks!"}});
  view_->ShowConversation(conversation.get());
  const wxImage image = Drawn();
  const wxRect in = BubbleBounds(*view_->bubbles()[0]);
  const wxRect out = BubbleBounds(*view_->bubbles()[1]);
  EXPECT_EQ(HexAt(image, in.x + 5, in.y + in.height / 2), "#E9E9EB");
  EXPECT_EQ(HexAt(image, out.x + 5, out.y + out.height / 2), "#D6EAFF");
  EXPECT_TRUE(HasDarkPixel(image, wxRect(in.x + 10, view_->bubbles()[0]->center_y + 10, 180, 10)));
}

}  // namespace
}  // namespace app
