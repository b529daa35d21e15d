// DisplayText and DisplayLine by table: what is kept, where the cut falls
// between grapheme clusters, and when the ellipsis says that more follows.
#include "window/display_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace app {
namespace {

// Runs a table of texts through DisplayText, each with a bound on characters and one on lines,
// then calls DisplayLine directly on blank leading lines and on huge values. Texts travel as
// UTF-8: a case is decoded into a wxString for the call, and the result is encoded again to be
// compared with the expected bytes. The bounds count code points, so the strings shared by the
// cases note how many they hold.
struct BoundCase {
  const char* name;
  std::string text;  // UTF-8
  size_t max_chars;
  size_t max_lines;
  std::string shown;  // UTF-8
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name for
// the parameter.
void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class DisplayTextTable : public testing::TestWithParam<BoundCase> {};

TEST_P(DisplayTextTable, KeepsTheBoundedStart) {
  const BoundCase& c = GetParam();
  EXPECT_EQ(DisplayText(wxString::FromUTF8(c.text), c.max_chars, c.max_lines).utf8_string(), c.shown);
}

const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // 5 code points
const std::string kFlagDe = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";                                         // 2 code points
const std::string kFlagFr = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
const std::string kThumbTone = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumbs up, skin tone: 2 code points
const std::string kAcute = "\xCC\x81";                              // U+0301, combining

// A bound that falls inside a cluster moves the cut back to the cluster's start: two flags are 4
// code points, so a bound of 3 keeps the first 2, and "x" with two families is 11, so 8 keeps 6.
// Only a cluster that starts the text and exceeds the bound is cut inside: 5 code points at 3 keep
// the letter and two marks. The ellipsis comes on top of the bound. Literals are split after a hex
// escape because a following letter such as "d" would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayTextTable,
    testing::Values(BoundCase{"short text stays", "Call mum", 20, 1, "Call mum"},
                    BoundCase{"empty stays empty", "", 20, 1, ""},
                    BoundCase{"exactly the bound stays", "abcde", 5, 1, "abcde"},
                    BoundCase{"one character more is cut", "abcdef", 5, 1, "abcde\xE2\x80\xA6"},
                    BoundCase{"first line of several", "Line 1\nLine 2\nLine 3", 100, 1, "Line 1\xE2\x80\xA6"},
                    BoundCase{"two lines kept with their end", "a\r\nb\rc", 100, 2, "a\r\nb\xE2\x80\xA6"},
                    BoundCase{"every kind of line end", "a\vb\fc\xC2\x85" "d\xE2\x80\xA8" "e\xE2\x80\xA9" "f", 100, 1,
                              "a\xE2\x80\xA6"},
                    BoundCase{"trailing line ends hide nothing", "Last line\n\r\n\n", 100, 1, "Last line"},
                    BoundCase{"a cut never splits CR LF", "abcd\r\nef", 5, 9, "abcd\xE2\x80\xA6"},
                    BoundCase{"a mark stays with its letter", "e" + kAcute + "e" + kAcute, 3, 1,
                              "e" + kAcute + "\xE2\x80\xA6"},
                    BoundCase{"a flag stays whole", kFlagDe + kFlagFr, 3, 1, kFlagDe + "\xE2\x80\xA6"},
                    BoundCase{"a joined family stays whole", "x" + kFamily + kFamily, 8, 1,
                              "x" + kFamily + "\xE2\x80\xA6"},
                    BoundCase{"a skin tone stays with its hand", "ok " + kThumbTone, 4, 1, "ok \xE2\x80\xA6"},
                    BoundCase{"one cluster longer than the bound is cut inside",
                              "e" + kAcute + kAcute + kAcute + kAcute, 3, 1, "e" + kAcute + kAcute + "\xE2\x80\xA6"}));

TEST(DisplayLine, ShowsTheFirstLineThatHoldsText) {
  // The two blank lines in front are skipped without a sign; the ellipsis stands for "milk", the
  // line after the one shown.
  EXPECT_EQ(DisplayLine("\n\r\nShopping\nmilk").utf8_string(), "Shopping\xE2\x80\xA6");
  // With no text on any line there is nothing to announce, so no ellipsis either.
  EXPECT_EQ(DisplayLine("\n\n").utf8_string(), "");
  // Past the look-ahead the line there is shown, and said to hold more.
  EXPECT_EQ(DisplayLine(wxString('\n', 100000) + "x").utf8_string(), "\xE2\x80\xA6");
}

TEST(DisplayLine, BoundsHugeValues) {
  wxString lines;
  for (int i = 0; i < 100000; ++i) lines << "Line " << i << '\n';
  EXPECT_EQ(DisplayLine(lines), wxString::FromUTF8("Line 0\xE2\x80\xA6"));
  // About four million characters without a line end, so only the character bound can cut here;
  // the one extra character is the ellipsis.
  const wxString shown = DisplayLine(wxString('n', 4 << 20));
  EXPECT_EQ(shown.length(), kDisplayLineChars + 1);
  EXPECT_EQ(shown.Last(), wxUniChar(0x2026));
}

}  // namespace
}  // namespace app
