// The bubble layout on texts wrapped at their line ends only, and the
// painting of laid out bubbles on a memory DC: the pieces, the tiling of the
// centre, and the update area.
#include "window/content/chat_layout.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <climits>
#include <cstdint>

#include "apptest/picture_kit.h"
#include "chat_test_kit.h"
#include "window/content/chat_paint.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

constexpr int kLineHeight = 14;

// The pictures of both sides made in memory: tops and bottoms 10 high.
struct Pictures {
  explicit Pictures(int center_height = 7, const wxImage& center = wxImage())
      : in_top(SolidImage(212, 10, kInTop)),
        in_center(center.IsOk() ? center : SolidImage(212, center_height, kInCenter)),
        in_bottom(SolidImage(212, 10, kInBottom)),
        out_top(SolidImage(200, 10, kOutTop)),
        out_center(SolidImage(200, center_height, kOutCenter)),
        out_bottom(SolidImage(200, 10, kOutBottom)) {}

  BubbleTheme Theme() {
    return {{&in_top, &in_center, &in_bottom}, {&out_top, &out_center, &out_bottom}};
  }

  wxBitmap in_top, in_center, in_bottom, out_top, out_center, out_bottom;
};

ChatLayout LayOut(const Sms& conversation, const BubbleTheme& theme) {
  return LayOutConversation(conversation, theme, LineEndWrap(kLineHeight));
}

const char kTwoLines[] = "aaaaaaaaaa\nbbbbbbbbbb";

TEST(ChatLayout, WorkedExampleThenASentBubble) {
  Pictures pictures;
  const auto conversation = Conversation({{0, kTwoLines}, {1, "Ok"}});
  const ChatLayout layout = LayOut(*conversation, pictures.Theme());
  ASSERT_EQ(layout.bubbles.size(), 2u);

  const MessageShow& received = *layout.bubbles[0];
  EXPECT_EQ(received.outgoing, 0);
  EXPECT_EQ(received.top_x, 2);
  EXPECT_EQ(received.center_x, 2);
  EXPECT_EQ(received.bottom_x, 2);
  EXPECT_EQ(received.text_offset, 22);
  EXPECT_EQ(received.top_y, 20);
  EXPECT_EQ(received.center_y, 30);
  EXPECT_EQ(received.center_height, 50);
  EXPECT_EQ(received.bottom_y, 80);
  EXPECT_EQ(received.text_top, 10);
  EXPECT_EQ(received.line_spacing, 6);
  EXPECT_EQ(received.line_height, kLineHeight);
  EXPECT_EQ(received.header, "2013-05-06 10:00:00");
  EXPECT_EQ(std::vector<wxString>(received.lines.begin(), received.lines.end()),
            (std::vector<wxString>{"aaaaaaaaaa", "bbbbbbbbbb"}));
  EXPECT_EQ(received.top_image, &pictures.in_top);
  EXPECT_EQ(received.center_image, &pictures.in_center);
  EXPECT_EQ(received.bottom_image, &pictures.in_bottom);

  const MessageShow& sent = *layout.bubbles[1];
  EXPECT_EQ(sent.outgoing, 1);
  EXPECT_EQ(sent.top_x, 120);
  EXPECT_EQ(sent.text_offset, 10);
  EXPECT_EQ(sent.top_y, 110);
  EXPECT_EQ(sent.center_y, 120);
  EXPECT_EQ(sent.center_height, 30);  // one line
  EXPECT_EQ(sent.bottom_y, 150);
  EXPECT_EQ(sent.top_image, &pictures.out_top);
  EXPECT_EQ(sent.center_image, &pictures.out_center);
  EXPECT_EQ(sent.bottom_image, &pictures.out_bottom);
  EXPECT_EQ(layout.height, 160 + 100);

  // The example alone: 90 + 100.
  EXPECT_EQ(LayOut(*Conversation({{0, kTwoLines}}), pictures.Theme()).height, 190);
}

TEST(ChatLayout, NoMessagesLeaveTheRoomBelowOnly) {
  Pictures pictures;
  const ChatLayout layout = LayOut(*Conversation({}), pictures.Theme());
  EXPECT_TRUE(layout.bubbles.empty());
  EXPECT_EQ(layout.height, 100);
}

TEST(ChatLayout, EmptyTextIsOneLine) {
  Pictures pictures;
  const ChatLayout layout = LayOut(*Conversation({{0, ""}}), pictures.Theme());
  ASSERT_EQ(layout.bubbles.size(), 1u);
  EXPECT_EQ(layout.bubbles[0]->lines.size(), 1u);
  EXPECT_EQ(layout.bubbles[0]->center_height, 10 + 20);
}

TEST(ChatLayout, SentWhenTheTypeIsNotZeroOnAll64Bits) {
  Pictures pictures;
  const auto conversation =
      Conversation({{0, "a"}, {1, "b"}, {uint64_t(1) << 32, "c"}, {UINT64_MAX, "d"}, {2, "e"}});
  const ChatLayout layout = LayOut(*conversation, pictures.Theme());
  std::vector<int> outgoing;
  for (const auto& bubble : layout.bubbles) outgoing.push_back(bubble->outgoing);
  EXPECT_EQ(outgoing, (std::vector<int>{0, 1, 1, 1, 1}));
}

TEST(ChatLayout, TenBubblesStackAndAllFitTheArea) {
  Pictures pictures;
  std::vector<Said> messages;
  for (int i = 0; i < 10; ++i) messages.push_back({uint64_t(i % 2), i % 3 ? "Ok" : kTwoLines});
  const ChatLayout layout = LayOut(*Conversation(messages), pictures.Theme());
  ASSERT_EQ(layout.bubbles.size(), 10u);
  int top = 20;
  for (const auto& bubble : layout.bubbles) {
    EXPECT_EQ(bubble->top_y, top);
    top = bubble->bottom_y + 10 + 20;
  }
  const MessageShow& last = *layout.bubbles.back();
  EXPECT_EQ(layout.height, last.bottom_y + 10 + 100);
}

// A side without all three pictures is plain: no pictures, the date's line
// above the text, the padding below; the other side keeps its pictures.
TEST(ChatLayout, SideWithoutItsPicturesIsPlain) {
  Pictures pictures;
  BubbleTheme theme = pictures.Theme();
  theme.incoming.center = nullptr;
  wxBitmap invalid;
  theme.outgoing.bottom = &invalid;
  const ChatLayout layout = LayOut(*Conversation({{0, kTwoLines}, {1, "Ok"}}), theme);
  ASSERT_EQ(layout.bubbles.size(), 2u);
  const MessageShow& plain = *layout.bubbles[0];
  EXPECT_FALSE(HasPictures(plain));
  EXPECT_EQ(plain.top_image, nullptr);
  EXPECT_EQ(plain.center_image, nullptr);
  EXPECT_EQ(plain.bottom_image, nullptr);
  EXPECT_EQ(plain.center_y, 20 + 2 + kLineHeight);
  EXPECT_EQ(plain.bottom_y, plain.center_y + 50);
  EXPECT_EQ(BubbleBounds(plain), wxRect(2 + 22 - 10, 20, 10 + 180 + 10, plain.bottom_y + 10 - 20));
  EXPECT_FALSE(HasPictures(*layout.bubbles[1]));
  EXPECT_EQ(layout.bubbles[1]->top_y, plain.bottom_y + 10 + 20);
}

// Bubble by bubble, the layout grows to what the whole layout gives.
TEST(ChatLayout, LaysOutBubbleByBubbleUntilWhole) {
  Pictures pictures;
  const auto conversation = Conversation({{0, kTwoLines}, {1, "Ok"}, {0, "Fine"}});
  const ChatLayout whole = LayOut(*conversation, pictures.Theme());
  ConversationLayout layout(*conversation, pictures.Theme(), LineEndWrap(kLineHeight));
  EXPECT_FALSE(layout.Whole());
  EXPECT_EQ(layout.height(), 100);
  for (size_t n = 1; n <= 3; ++n) {
    ASSERT_TRUE(layout.LayOutNext());
    ASSERT_EQ(layout.bubbles().size(), n);
    const MessageShow& last = *layout.bubbles().back();
    EXPECT_EQ(last.top_y, whole.bubbles[n - 1]->top_y);
    EXPECT_EQ(last.bottom_y, whole.bubbles[n - 1]->bottom_y);
    EXPECT_EQ(layout.height(), last.bottom_y + 10 + 100);
    EXPECT_EQ(layout.Whole(), n == 3);
  }
  EXPECT_EQ(layout.height(), whole.height);
  EXPECT_FALSE(layout.LayOutNext());
  EXPECT_EQ(layout.bubbles().size(), 3u);

  const auto none = Conversation({});
  EXPECT_TRUE(ConversationLayout(*none, pictures.Theme(), LineEndWrap(kLineHeight)).Whole());
}

wxString Repeated(const wxString& piece, size_t times) {
  wxString text;
  text.reserve(piece.length() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A bubble shows the first lines of its text up to the bounds, then "…":
// what it keeps is bounded by them, not by the text.
TEST(ChatLayout, BubbleShowsABoundedText) {
  struct Case {
    const char* name;
    wxString text;
    size_t lines;
    wxString last_line;
  };
  const Case cases[] = {
      {"a million line ends", Repeated("\n", 1000000), chat::kBubbleLines, wxString::FromUTF8("…")},
      {"short lines", Repeated("ab\n", 100000), chat::kBubbleLines, wxString::FromUTF8("ab…")},
      {"one long word", Repeated("a", 100000), 1, Repeated("a", chat::kBubbleChars) + wxString::FromUTF8("…")},
  };
  Pictures pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto conversation = Conversation({{0, ""}});
    conversation->messages[0]->text = c.text;
    const ChatLayout layout = LayOut(*conversation, pictures.Theme());
    ASSERT_EQ(layout.bubbles.size(), 1u);
    const MessageShow& bubble = *layout.bubbles[0];
    EXPECT_EQ(bubble.lines.size(), c.lines);
    EXPECT_EQ(bubble.lines.Last(), c.last_line);
    size_t chars = 0;
    for (const wxString& line : bubble.lines) chars += line.length();
    EXPECT_LE(chars, chat::kBubbleChars + 1);
    EXPECT_EQ(bubble.center_height, 10 + int(c.lines) * (kLineHeight + 6));
  }
}

// Lines of any height never make a position pass an int: the layout ends
// before the bubble that would end below the height bound.
TEST(ChatLayout, PositionsStayWithinTheHeightBound) {
  struct Case {
    const char* name;
    int line_height;
    bool pictures;
    size_t messages;
  };
  const Case cases[] = {
      {"many tall bubbles", 1 << 20, true, 2000},
      {"many tall plain bubbles", 1 << 20, false, 2000},
      {"one line beyond the bound", INT32_MAX, true, 3},
      {"one plain line beyond the bound", INT32_MAX, false, 3},
  };
  Pictures pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto conversation = Conversation(std::vector<Said>(c.messages, Said{0, "Ok"}));
    const BubbleTheme theme = c.pictures ? pictures.Theme() : BubbleTheme();
    const ChatLayout layout = LayOutConversation(*conversation, theme, LineEndWrap(c.line_height));
    EXPECT_LT(layout.bubbles.size(), c.messages);
    int below = 0;  // the bottom of the bubble before
    for (const auto& bubble : layout.bubbles) {
      ASSERT_GE(bubble->top_y, below + 20);
      ASSERT_GT(bubble->bottom_y, bubble->center_y);
      below = BubbleBounds(*bubble).GetBottom() + 1;
    }
    EXPECT_EQ(layout.height, below + 100);
    EXPECT_LE(layout.height, chat::kMaxHeight);
    if (!layout.bubbles.empty()) {
      // The next bubble, as high as the others, would have passed it.
      const wxRect last = BubbleBounds(*layout.bubbles.back());
      EXPECT_GT(int64_t(below) + 20 + last.height + 100, chat::kMaxHeight);
    }
  }
}

// Painting laid-out bubbles on a memory DC that starts in kGround.
wxImage Painted(const BubbleList& bubbles, const wxRect& area, wxSize size = wxSize(400, 400)) {
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kGround));
    dc.Clear();
    DrawBubbles(dc, bubbles, *wxNORMAL_FONT, area);
  }
  return bitmap.ConvertToImage();
}

const wxRect kEverything(0, 0, 400, 400);

// A centre picture whose first row is white, the others its centre colour,
// so that every copy's start shows.
wxImage MarkedCenter(int height) {
  wxImage image = SolidImage(212, height, kInCenter);
  image.SetRGB(wxRect(0, 0, 212, 1), 255, 255, 255);
  return image;
}

// The worked example's centre is 50 high: 7 whole copies and 1 row of a
// 7-high picture; 5 whole ones of a 10-high picture; a 64-high picture
// gives its top 50 rows. Nothing runs past the centre into the narrower
// bottom's side.
class CentreTiling : public testing::TestWithParam<int> {};

TEST_P(CentreTiling, CopiesDownTheCentreAndCutsTheLast) {
  const int tile = GetParam();
  Pictures pictures(tile, MarkedCenter(tile));
  BubbleTheme theme = pictures.Theme();
  wxBitmap narrow_bottom(SolidImage(100, 10, kInBottom));
  theme.incoming.bottom = &narrow_bottom;
  const ChatLayout layout = LayOut(*Conversation({{0, kTwoLines}}), theme);
  const wxImage image = Painted(layout.bubbles, kEverything);
  const MessageShow& bubble = *layout.bubbles[0];
  ASSERT_EQ(bubble.center_height, 50);
  for (int row = 0; row < bubble.center_height; ++row) {
    EXPECT_EQ(HexAt(image, 3, bubble.center_y + row), row % tile == 0 ? "#FFFFFF" : Hex(kInCenter)) << row;
  }
  EXPECT_EQ(HexAt(image, 3, bubble.bottom_y), Hex(kInBottom));
  EXPECT_EQ(HexAt(image, 150, bubble.bottom_y), GroundHex());
}

INSTANTIATE_TEST_SUITE_P(TileHeights, CentreTiling, testing::Values(7, 10, 50, 64));

TEST(ChatPaint, PiecesAndTextsAtTheirPlaces) {
  Pictures pictures;
  const ChatLayout layout = LayOut(*Conversation({{0, kTwoLines}, {1, "Ok"}}), pictures.Theme());
  const wxImage image = Painted(layout.bubbles, kEverything);
  const MessageShow& in = *layout.bubbles[0];
  const MessageShow& out = *layout.bubbles[1];
  EXPECT_EQ(HexAt(image, 2, 20), Hex(kInTop));
  EXPECT_EQ(HexAt(image, 213, 29), Hex(kInTop));
  EXPECT_EQ(HexAt(image, 1, 20), GroundHex());
  EXPECT_EQ(HexAt(image, 214, 20), GroundHex());
  EXPECT_EQ(HexAt(image, 2, 19), GroundHex());
  EXPECT_EQ(HexAt(image, 3, 31), Hex(kInCenter));
  EXPECT_EQ(HexAt(image, 3, 79), Hex(kInCenter));
  EXPECT_EQ(HexAt(image, 3, 89), Hex(kInBottom));
  EXPECT_EQ(HexAt(image, 3, 90), GroundHex());
  EXPECT_EQ(HexAt(image, 120, out.top_y), Hex(kOutTop));
  EXPECT_EQ(HexAt(image, 119, out.top_y), GroundHex());
  EXPECT_EQ(HexAt(image, 121, out.center_y + 1), Hex(kOutCenter));
  EXPECT_EQ(HexAt(image, 319, out.bottom_y + 9), Hex(kOutBottom));
  // The date at (24, 22), the lines at (24, 40) and (24, 60), each no
  // wider than 180; nothing dark left of the text offset.
  EXPECT_TRUE(HasDarkPixel(image, wxRect(24, 22, 180, 8)));
  EXPECT_TRUE(HasDarkPixel(image, wxRect(24, 40, 180, kLineHeight)));
  EXPECT_TRUE(HasDarkPixel(image, wxRect(24, 60, 180, kLineHeight)));
  EXPECT_FALSE(HasDarkPixel(image, wxRect(2, 20, 22, 70)));
  EXPECT_TRUE(HasDarkPixel(image, wxRect(130, out.center_y + 10, 180, kLineHeight)));
  EXPECT_FALSE(HasDarkPixel(image, wxRect(120, out.top_y, 10, 40)));
  EXPECT_EQ(in.lines.size(), 2u);
}

// Only what reaches into the area is drawn: of three bubbles the middle
// one, and of its centre the tiles and lines of the area's rows.
TEST(ChatPaint, DrawsOnlyWhatTheAreaReaches) {
  Pictures pictures;
  const ChatLayout layout =
      LayOut(*Conversation({{0, kTwoLines}, {0, "aaaaaaaaaa\nbbbbbbbbbb\ncccccccccc"}, {0, kTwoLines}}),
             pictures.Theme());
  const MessageShow& middle = *layout.bubbles[1];
  ASSERT_EQ(middle.lines.size(), 3u);
  // The rows of the middle bubble's second line only.
  const int second_line = middle.center_y + middle.text_top + middle.line_height + middle.line_spacing;
  const wxRect area(0, second_line, 400, middle.line_height);
  const wxImage image = Painted(layout.bubbles, area, wxSize(400, 500));
  EXPECT_EQ(HexAt(image, 3, layout.bubbles[0]->top_y), GroundHex());
  EXPECT_EQ(HexAt(image, 3, layout.bubbles[0]->center_y), GroundHex());
  EXPECT_EQ(HexAt(image, 3, layout.bubbles[2]->top_y), GroundHex());
  EXPECT_EQ(HexAt(image, 3, second_line + 2), Hex(kInCenter));
  EXPECT_EQ(HexAt(image, 3, middle.center_y), GroundHex());  // a tile above the area
  EXPECT_TRUE(HasDarkPixel(image, wxRect(24, second_line, 180, middle.line_height)));
  EXPECT_FALSE(HasDarkPixel(image, wxRect(24, middle.center_y + middle.text_top, 180, middle.line_height)));
  EXPECT_FALSE(HasDarkPixel(image, wxRect(24, second_line + 20, 180, middle.line_height)));
}

// Without its pictures a bubble is a rounded rectangle of plain colour,
// drawn without dividing by a missing centre's height.
TEST(ChatPaint, PlainBubbleIsARoundedRectangle) {
  BubbleTheme none;
  const ChatLayout layout = LayOut(*Conversation({{0, kTwoLines}, {1, "Ok"}}), none);
  const wxImage image = Painted(layout.bubbles, kEverything);
  const wxRect in = BubbleBounds(*layout.bubbles[0]);
  const wxRect out = BubbleBounds(*layout.bubbles[1]);
  EXPECT_EQ(HexAt(image, in.x + 5, in.y + in.height / 2), "#E9E9EB");
  EXPECT_EQ(HexAt(image, out.x + 5, out.y + out.height / 2), "#D6EAFF");
  EXPECT_EQ(HexAt(image, in.x, in.y), GroundHex());  // a rounded corner
  EXPECT_EQ(HexAt(image, in.x + in.width, in.y + 10), GroundHex());
  EXPECT_TRUE(HasDarkPixel(image, wxRect(in.x + 10, layout.bubbles[0]->center_y + 10, 180, kLineHeight)));
}

}  // namespace
}  // namespace app
