// FromUtf8 and ToUtf8: valid texts unchanged, each ill-formed piece one U+FFFD, the rest kept.
#include "util/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

// Compares both directions of the conversion with bytes and wide texts written out by hand. The
// table of cases drives the FromUtf8 call that takes a length, one named test for each case. The
// plain tests cover the null-terminated call, a null pointer, and ToUtf8, ending with a text sent
// through both.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::wstring text;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class FromUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(FromUtf8Test, DecodesWithReplacement) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(FromUtf8(c.bytes.data(), c.bytes.size()).ToStdWstring(), c.text);
}

// In maximal_subparts, F1 80 80, E1 80 and C2 are each cut short by the next byte and give one
// U+FFFD apiece, then every stray continuation byte gives its own. Literals are split after an
// escape where a following letter would be read as another hex digit. The names become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromUtf8Test,
    testing::Values(Utf8Case{"empty", "", L""},
                    Utf8Case{"ascii", "Call 555", L"Call 555"},
                    Utf8Case{"two_three_four_bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"\u00E9\u20AC\U0001F600"},
                    Utf8Case{"bad_byte_keeps_rest", "Ann\xFFLee", L"Ann\uFFFDLee"},
                    Utf8Case{"truncated_at_end", "ok\xE2\x82", L"ok\uFFFD"},
                    Utf8Case{"overlong", "\xC0\xAF" "a", L"\uFFFD\uFFFDa"},
                    Utf8Case{"surrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"above_max", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"maximal_subparts", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
                             L"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
                    Utf8Case{"embedded_nul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
                    // Past the short texts' buffer, so that a long text is decoded whole too.
                    Utf8Case{"long", std::string(300, 'x') + "\xE2\x82\xAC\xFF" + std::string(300, 'y'),
                             std::wstring(300, L'x') + L"\u20AC\uFFFD" + std::wstring(300, L'y')}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(FromUtf8, NullTerminatedAndNull) {
  EXPECT_EQ(FromUtf8("Lee\xE2\x82\xAC").ToStdWstring(), L"Lee\u20AC");
  EXPECT_TRUE(FromUtf8(nullptr).empty());
}

TEST(ToUtf8, EncodesScalarValuesAndReplacesTheRest) {
  EXPECT_EQ(ToUtf8(wxString(L"a\u00E9\u20AC\U0001F600")), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(ToUtf8(wxString(std::wstring(L"a\0b", 3))), std::string("a\0b", 3));
  // Units that no UTF-8 decoder gives, but that a wxString can hold.
  const std::wstring invalid{L'x', wchar_t(0xD800), wchar_t(0x110000), wchar_t(-1), L'y'};
  // Each of the three middle units becomes EF BF BD, the UTF-8 form of U+FFFD. The value 0x110000
  // needs a 32-bit wchar_t.
  EXPECT_EQ(ToUtf8(wxString(invalid)), "x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDy");
  // The replacement is not undone on the way back: 7 bytes go in and 9 come out.
  EXPECT_EQ(ToUtf8(FromUtf8("Ann\xFFLee")), "Ann\xEF\xBF\xBDLee");
}

}  // namespace
}  // namespace app
