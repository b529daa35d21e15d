// TextWrapper in the chat view's font at the bubble's width: where lines
// break, by table; and for texts of many scripts that no line passes the
// width (as Pango measures it and as it is drawn), that no break falls inside
// a grapheme cluster or where the script allows none, that nothing but the
// blanks at breaks is lost, and that each line reads in its paragraph's
// direction when drawn alone.
#include "window/text_wrap.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apptest/render.h"
#include "chat_test_kit.h"
#include "util/utf8.h"
#include "window/content/chat_layout.h"
#include "window/display_text.h"
#include "window/text_measure.h"

namespace app {

void PrintTo(const ScriptText& c, std::ostream* out) { *out << c.name; }

namespace {

constexpr wchar_t kLeftToRightMark = 0x200E;
constexpr wchar_t kRightToLeftMark = 0x200F;

std::vector<wxString> Lines(const wxArrayString& lines) { return std::vector<wxString>(lines.begin(), lines.end()); }

bool Blank(wxUniChar c) { return c == ' ' || c == '\t' || IsDisplayLineEnd(c); }

// A line without the direction mark that the wrapper may have put first.
wxString Unmarked(const wxString& line) {
  if (!line.empty() && (line[0] == kLeftToRightMark || line[0] == kRightToLeftMark)) return line.substr(1);
  return line;
}

// Pango's own analysis of a text, one entry per character and one past the end.
std::vector<PangoLogAttr> LogAttrs(const wxString& text) {
  const std::string utf8 = ToUtf8(text);
  std::vector<PangoLogAttr> attrs(text.length() + 1);
  pango_get_log_attrs(utf8.data(), int(utf8.size()), -1, pango_language_get_default(), attrs.data(),
                      int(attrs.size()));
  return attrs;
}

// The direction a layout of `line` alone takes, as wxDC::DrawText lays it out.
PangoDirection DirectionDrawn(const wxString& line) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(context);
  const std::string utf8 = ToUtf8(line);
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  const PangoDirection direction = pango_layout_line_get_resolved_direction(pango_layout_get_line_readonly(layout, 0));
  g_object_unref(layout);
  g_object_unref(context);
  return direction;
}

// Where line k lies in the text: [begin, end) in characters.
struct Span {
  size_t begin;
  size_t end;
};

// The lines found in the text in order, with nothing between two of them,
// before the first or after the last but blanks and line ends: the wrap
// dropped only those. Empty when the lines do not rebuild the text.
std::vector<Span> Spans(const wxString& text, const wxArrayString& lines) {
  std::vector<Span> spans;
  size_t at = 0;
  for (const wxString& marked : lines) {
    const wxString line = Unmarked(marked);
    while (text.compare(at, line.length(), line) != 0) {
      if (at >= text.length() || !Blank(text[at])) return {};
      ++at;
    }
    spans.push_back({at, at + line.length()});
    at += line.length();
  }
  for (; at < text.length(); ++at) {
    if (!Blank(text[at])) return {};
  }
  return spans;
}

// A line end lies in the text between the two spans.
bool LineEndBetween(const wxString& text, const Span& before, const Span& after) {
  for (size_t i = before.end; i < after.begin; ++i) {
    if (IsDisplayLineEnd(text[i])) return true;
  }
  return false;
}

// What holds for every wrap of `text` at `width`: no line wider than the
// width unless it is one grapheme cluster, lines as high as the tallest,
// nothing lost but blanks at breaks, every break between grapheme clusters,
// and, where `words_fit`, every break that is no line end where the script
// allows a line to break.
void ExpectSound(const wxString& text, int width, const WrappedText& wrapped, bool words_fit) {
  TextMeter meter(ViewFont());
  const std::vector<PangoLogAttr> attrs = LogAttrs(text);
  const std::vector<Span> spans = Spans(text, wrapped.lines);
  ASSERT_EQ(spans.size(), wrapped.lines.size()) << "the lines do not rebuild the text";
  int tallest = 0;
  for (size_t k = 0; k < spans.size(); ++k) {
    const Span& span = spans[k];
    const wxSize extent = meter.Extent(wrapped.lines[k]);
    tallest = std::max(tallest, extent.y);
    const bool one_cluster = std::none_of(attrs.begin() + std::min(span.begin + 1, span.end),
                                          attrs.begin() + span.end,
                                          [](const PangoLogAttr& a) { return a.is_cursor_position; });
    if (!one_cluster) {
      EXPECT_LE(extent.x, std::max(width, 0)) << "line " << k << ": " << wrapped.lines[k];
    }
    EXPECT_TRUE(attrs[span.begin].is_cursor_position) << "line " << k << " starts inside a cluster";
    EXPECT_TRUE(attrs[span.end].is_cursor_position) << "line " << k << " ends inside a cluster";
    if (words_fit && k > 0 && !LineEndBetween(text, spans[k - 1], span)) {
      EXPECT_TRUE(attrs[span.begin].is_line_break) << "line " << k << " starts where no line may break";
    }
  }
  EXPECT_GT(wrapped.line_height, 0);
  if (tallest > 0) {
    EXPECT_EQ(wrapped.line_height, tallest);
  }
}

// Breaks by word, by character and at line ends, at widths that are mostly
// other texts' widths in the font, so that they follow the font.
struct BreakCase {
  const char* name;
  const char* text;  // UTF-8
  const char* fit;   // the width is this text's; nullptr: `width`
  int width;
  std::vector<wxString> lines;
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class BreakTable : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakTable, BreaksAsTheTableSays) {
  const BreakCase& c = GetParam();
  const wxString text = wxString::FromUTF8(c.text);
  const int width = c.fit != nullptr ? TextMeter(ViewFont()).Extent(wxString::FromUTF8(c.fit)).x : c.width;
  TextWrapper wrapper(ViewFont());
  const WrappedText wrapped = wrapper.Wrap(text, width);
  EXPECT_EQ(Lines(wrapped.lines), c.lines);
  ExpectSound(text, width, wrapped, false);
}

const char k10[] = "aaaaaaaaaa";

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakTable,
    testing::Values(
        BreakCase{"EmptyTextIsOneEmptyLine", "", nullptr, 180, {""}},
        BreakCase{"ShortTextIsOneLine", "Thanks!", nullptr, 180, {"Thanks!"}},
        BreakCase{"TextOfTheExactWidth", "abcdefghij", "abcdefghij", 0, {"abcdefghij"}},
        BreakCase{"WordPassingTheWidthMovesDown", "See you at eight", "See you at", 0, {"See you at", "eight"}},
        BreakCase{"BlanksHangPastTheWidth", "abcdefghij   klm", "abcdefghij", 0, {"abcdefghij", "klm"}},
        BreakCase{"BlanksInsideALineStay", "a  b", nullptr, 180, {"a  b"}},
        BreakCase{"LineEndBreaks", "On my way\nOk", nullptr, 180, {"On my way", "Ok"}},
        BreakCase{"CrLfIsOneLineEnd", "a\r\nb", nullptr, 180, {"a", "b"}},
        BreakCase{"LoneCrIsALineEnd", "a\rb", nullptr, 180, {"a", "b"}},
        BreakCase{"SeparatorsAreLineEnds", "a\u2028b\u2029c", nullptr, 180, {"a", "b", "c"}},
        BreakCase{"BlankLineStays", "a\n\nb", nullptr, 180, {"a", "", "b"}},
        BreakCase{"LineEndAtTheEndGivesAnEmptyLine", "a\n", nullptr, 180, {"a", ""}},
        BreakCase{"LineEndsAndWidthTogether", "See you at eight\nOk", "See you at", 0, {"See you at", "eight", "Ok"}},
        BreakCase{"LongWordBreaksByCharacters", "aaaaaaaaaaaaaaaaaaaaaaaaa", k10, 0, {k10, k10, "aaaaa"}},
        BreakCase{"LongWordStartsItsOwnLine", "hi aaaaaaaaaaaaaaa", k10, 0, {"hi", k10, "aaaaa"}},
        BreakCase{"WordsFollowABrokenWord", "aaaaaaaaaaaaa no aaaaaaaaaa", k10, 0, {k10, "aaa no", k10}},
        BreakCase{"LinkBreaksAfterItsSlashes", "see https://example.com/a/b", "example.com/a/b", 0,
                  {"see https://", "example.com/a/b"}},
        BreakCase{"WideCharacters", "WWWWWW", "WWWWW", 0, {"WWWWW", "W"}},
        BreakCase{"WidthBelowOneCharacter", "ab c", nullptr, 5, {"a", "b", "c"}},
        BreakCase{"ZeroWidth", "ab", nullptr, 0, {"a", "b"}},
        BreakCase{"NegativeWidth", "ab", nullptr, -7, {"a", "b"}},
        BreakCase{"NonAsciiText", "gr\xC3\xBC\xC3\x9F dich", "gr\xC3\xBC\xC3\x9F", 0, {L"gr\u00fc\u00df", "dich"}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// Texts of many scripts at the bubble's width: sound lines, each drawn
// alone reading in the direction of its paragraph, and each, drawn on a
// memory DC, inking nothing past the width.
class ScriptTable : public testing::TestWithParam<ScriptText> {};

TEST_P(ScriptTable, LinesFitBreakBetweenClustersAndKeepTheirDirection) {
  const ScriptText& c = GetParam();
  const wxString text = wxString::FromUTF8(c.text);
  const int width = chat::kWrapWidth;
  TextWrapper wrapper(ViewFont());
  const WrappedText wrapped = wrapper.Wrap(text, width);
  ASSERT_GE(wrapped.lines.size(), 2u);
  ExpectSound(text, width, wrapped, c.words_fit);

  const PangoDirection direction = c.right_to_left ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
  constexpr int kLeft = 10;
  wxBitmap bitmap(kLeft + width + 40, wrapped.line_height + 4, 24);
  for (const wxString& line : wrapped.lines) {
    EXPECT_EQ(DirectionDrawn(line), direction) << line;
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetFont(ViewFont());
      dc.SetTextForeground(*wxBLACK);
      dc.DrawText(line, kLeft, 2);
    }
    const wxRect ink = InkBox(bitmap.ConvertToImage(), {*wxWHITE});
    ASSERT_FALSE(ink.IsEmpty()) << line;
    // A glyph's smoothed edge may reach a pixel past its advance.
    EXPECT_GE(ink.x, kLeft - 1) << line;
    EXPECT_LE(ink.x + ink.width, kLeft + width + 1) << line;
    EXPECT_LE(ink.y + ink.height, 2 + wrapped.line_height) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTable, testing::ValuesIn(ScriptTexts()),
                         [](const testing::TestParamInfo<ScriptText>& info) { return std::string(info.param.name); });

// Where one Pango layout of the whole of `text`, set up as the wrapper sets
// up its own, starts each line that holds more than blanks, in characters.
std::vector<size_t> WholeLayoutStarts(const wxString& text, int width) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  pango_layout_set_font_description(layout, ViewFont().GetNativeFontInfo()->description);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout, width * PANGO_SCALE);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout, attributes);
  const std::string utf8 = ToUtf8(text);
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  std::vector<size_t> starts;
  for (GSList* item = pango_layout_get_lines_readonly(layout); item != nullptr; item = item->next) {
    const auto* line = static_cast<PangoLayoutLine*>(item->data);
    size_t begin = size_t(g_utf8_pointer_to_offset(utf8.data(), utf8.data() + line->start_index));
    const size_t end = begin + size_t(g_utf8_strlen(utf8.data() + line->start_index, line->length));
    while (begin < end && Blank(text[begin])) ++begin;
    if (begin < end) starts.push_back(begin);
  }
  pango_attr_list_unref(attributes);
  g_object_unref(layout);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return starts;
}

std::wstring Repeated(const std::wstring& piece, size_t length) {
  std::wstring text;
  while (text.size() < length) text += piece;
  return text;
}

// Long paragraphs, which the wrapper lays out piece by piece, and many
// paragraphs, each of its own: the lines start where one layout of the
// whole text starts them.
TEST(TextWrapper, LongTextsBreakAsOneLayoutOfThemBreaks) {
  const std::wstring family = L"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  const std::vector<wxString> texts = {
      Repeated(L"See you at eight near the old station. ", 1500) + Repeated(L"x", 300) +
          Repeated(L" and call me back", 1500),
      Repeated(L"\u6211\u4eec\u660e\u5929\u65e9\u4e0a\u516b\u70b9\u5728\u706b\u8f66\u7ad9\u89c1\u9762\u3002", 2500),
      Repeated(L"a", 4000),
      Repeated(family, 420),
      Repeated(L"ok\n", 4500),
  };
  TextWrapper wrapper(ViewFont());
  for (const wxString& text : texts) {
    const WrappedText wrapped = wrapper.Wrap(text, 180);
    ExpectSound(text, 180, wrapped, false);
    const std::vector<Span> spans = Spans(text, wrapped.lines);
    std::vector<size_t> starts;
    for (const Span& span : spans) {
      if (span.end > span.begin) starts.push_back(span.begin);
    }
    EXPECT_EQ(starts, WholeLayoutStarts(text, 180)) << text.Left(40);
  }
}

// A line that starts a paragraph keeps its direction unmarked; a later one
// that would turn alone gets its paragraph's mark, and only it. A paragraph
// without a strong character takes the direction of the one before.
TEST(TextWrapper, MarksOnlyTheLinesThatWouldTurn) {
  TextWrapper wrapper(ViewFont());
  const wxString hebrew_then_latin = wxString::FromUTF8("שלום, see you at eight tomorrow morning");
  const wxArrayString lines = wrapper.Wrap(hebrew_then_latin, 100).lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0][0], kRightToLeftMark);
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k][0], kRightToLeftMark) << k;

  const wxArrayString latin = wrapper.Wrap("See you at eight tomorrow morning", 100).lines;
  for (const wxString& line : latin) EXPECT_NE(line[0], kLeftToRightMark) << line;

  const wxArrayString neutral = wrapper.Wrap(wxString::FromUTF8("שלום\n12:30 !\nOk\n12:45"), 180).lines;
  ASSERT_EQ(neutral.size(), 4u);
  EXPECT_EQ(neutral[1], wxString(kRightToLeftMark) + "12:30 !");
  EXPECT_EQ(neutral[3], "12:45");
}

// The desktop's font scaling: at a resolution of 144, wxWidgets draws the
// font half as large again, and the wrap follows it.
TEST(TextWrapper, FollowsTheScreensResolution) {
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_NE(screen, nullptr);
  const double resolution = gdk_screen_get_resolution(screen);
  const wxString text = "See you at eight, and call me back when you land at the airport";
  const size_t lines_at_96 = TextWrapper(ViewFont()).Wrap(text, 180).lines.size();
  gdk_screen_set_resolution(screen, 144);
  TextWrapper wrapper(ViewFont());
  const WrappedText wrapped = wrapper.Wrap(text, 180);
  TextMeter meter(ViewFont());
  for (const wxString& line : wrapped.lines) EXPECT_LE(meter.Extent(line).x, 180) << line;
  const int line_height = meter.Extent("A").y;
  gdk_screen_set_resolution(screen, resolution);
  EXPECT_GT(wrapped.lines.size(), lines_at_96);
  EXPECT_EQ(wrapped.line_height, line_height);
}

// Copies of a LineWrap share one wrapper and give what it gives.
TEST(FontLineWrap, WrapsAsItsWrapper) {
  const LineWrap wrap = FontLineWrap(ViewFont());
  const LineWrap copy = wrap;
  const wxString text = "See you at eight\nOk";
  TextWrapper wrapper(ViewFont());
  const WrappedText expected = wrapper.Wrap(text, 60);
  for (const LineWrap& w : {wrap, copy}) {
    const WrappedText wrapped = w(text, 60);
    EXPECT_EQ(wrapped.lines, expected.lines);
    EXPECT_EQ(wrapped.line_height, expected.line_height);
  }
}

}  // namespace
}  // namespace app
