// WrapText: its line breaks by table on a measure of fixed widths, one
// measurement per text, and an end whatever a measure gives.
#include "window/text_wrap.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "chat_test_kit.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  std::vector<wxString> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

std::vector<wxString> Lines(const wxArrayString& lines) { return std::vector<wxString>(lines.begin(), lines.end()); }

class WrapTable : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, BreaksAndMeasuresOnce) {
  const WrapCase& c = GetParam();
  const wxString text = wxString::FromUTF8(c.text);
  std::vector<wxString> measured;
  const PartialExtents measure = [&measured](const wxString& t) {
    measured.push_back(t);
    return TenPixels(t);
  };
  EXPECT_EQ(Lines(WrapText(text, c.width, measure)), c.lines);
  // The whole text once, its line ends as blanks, never prefix by prefix.
  if (text.empty()) {
    EXPECT_TRUE(measured.empty());
  } else {
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured[0].length(), text.length());
    EXPECT_EQ(measured[0].find_first_of("\r\n"), wxString::npos);
  }
}

// 10 pixels a character ('W' 20): 100 pixels hold ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTable,
    testing::Values(
        WrapCase{"EmptyTextIsOneEmptyLine", "", 100, {""}},
        WrapCase{"ShortTextIsOneLine", "Thanks!", 100, {"Thanks!"}},
        WrapCase{"TextOfTheExactWidth", "abcdefghij", 100, {"abcdefghij"}},
        WrapCase{"WordPassingTheWidthMovesDown", "See you at eight", 100, {"See you at", "eight"}},
        WrapCase{"BlankHangsPastTheWidth", "abcdefghij   klm", 100, {"abcdefghij", "klm"}},
        WrapCase{"BlanksInsideALineStay", "a  b", 100, {"a  b"}},
        WrapCase{"LineEndBreaks", "On my way\nOk", 100, {"On my way", "Ok"}},
        WrapCase{"CrLfIsOneLineEnd", "a\r\nb", 100, {"a", "b"}},
        WrapCase{"LoneCrIsALineEnd", "a\rb", 100, {"a", "b"}},
        WrapCase{"BlankLineStays", "a\n\nb", 100, {"a", "", "b"}},
        WrapCase{"LineEndAtTheEndGivesAnEmptyLine", "a\n", 100, {"a", ""}},
        WrapCase{"LineEndsAndWidthTogether", "See you at eight\nOk", 100, {"See you at", "eight", "Ok"}},
        WrapCase{"LongWordBreaksByCharacters", "abcdefghijklmnopqrstuvwxy", 100,
                 {"abcdefghij", "klmnopqrst", "uvwxy"}},
        WrapCase{"LongWordStartsItsOwnLine", "hi abcdefghijklmno", 100, {"hi", "abcdefghij", "klmno"}},
        WrapCase{"WordsFollowABrokenWord", "abcdefghijklm no pqrstu", 100, {"abcdefghij", "klm no", "pqrstu"}},
        WrapCase{"LongLink", "see https://example.com/a/b", 100, {"see", "https://ex", "ample.com/", "a/b"}},
        WrapCase{"WideCharacters", "WWWWWW", 100, {"WWWWW", "W"}},
        WrapCase{"WidthBelowOneCharacter", "ab c", 5, {"a", "b", "c"}},
        WrapCase{"ZeroWidth", "ab", 0, {"a", "b"}},
        WrapCase{"NegativeWidth", "ab", -7, {"a", "b"}},
        WrapCase{"NonAsciiText", "gr\xC3\xBC\xC3\x9F dich", 40, {L"gr\u00fc\u00df", "dich"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// What a measure gives is outside the wrapper's control (clusters, overflow,
// a short answer): whatever it is, wrapping ends, every line but the last
// of a paragraph holds a character, and only blanks at breaks are dropped.
TEST(WrapText, EndsAndKeepsEveryCharacterWhateverTheMeasure) {
  std::mt19937 engine(7);
  const wchar_t alphabet[] = L"ab \n\r\tW";
  for (int round = 0; round < 500; ++round) {
    std::wstring chars(engine() % 40, L' ');
    for (wchar_t& c : chars) c = alphabet[engine() % 7];
    const wxString text(chars);
    const int width = int(engine() % 60) - 10;
    const PartialExtents hostile = [&engine](const wxString& t) {
      std::vector<int> widths(engine() % (t.length() + 2));
      for (int& w : widths) w = int(engine() % 400) - 100;
      return widths;
    };
    const wxArrayString lines = WrapText(text, width, hostile);
    ASSERT_LE(lines.size(), chars.size() + 1) << round;
    wxString kept;
    for (const wxString& line : lines) kept += line;
    wxString expected = text;
    for (const wxChar* gone : {L"\r", L"\n", L" ", L"\t"}) {
      expected.Replace(gone, "");
      kept.Replace(gone, "");
    }
    EXPECT_EQ(kept, expected) << round;
  }
}

}  // namespace
}  // namespace app
