// Text helpers: UTF-16 folder names, contact-name splitting and the path rules.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "util/utils.h"

namespace {

struct Utf16Case {
  const char* name;
  std::u16string units;
  std::string utf8;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16, Converts) {
  const Utf16Case& c = GetParam();
  EXPECT_EQ(kvib::Utf16ToUtf8(c.units.data(), c.units.size()), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf16,
    testing::Values(
        Utf16Case{"Basic", u"A\u00e9\u20ac", "A\xC3\xA9\xE2\x82\xAC"},
        Utf16Case{"PairJoined", {0xD83D, 0xDE00, u'!'}, "\xF0\x9F\x98\x80!"},
        Utf16Case{"LoneHighAtEnd", {u'a', 0xD83D}, "a\xEF\xBF\xBD"},
        Utf16Case{"LoneHighBeforeText", {0xD83D, u'a'}, "\xEF\xBF\xBD" "a"},
        Utf16Case{"LoneLow", {0xDE00, u'a'}, "\xEF\xBF\xBD" "a"},
        Utf16Case{"ReversedPair", {0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        Utf16Case{"ZeroUnitAddsNothing", {u'A', 0, u'B'}, "AB"}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return info.param.name; });

struct SplitJoinCase {
  const char* name;
  const char* text;
  const char* delimiters;
  const char* joiner;
  const char* result;
};

void PrintTo(const SplitJoinCase& c, std::ostream* os) { *os << c.name; }

class SplitJoin : public testing::TestWithParam<SplitJoinCase> {};

TEST_P(SplitJoin, Joins) {
  const SplitJoinCase& c = GetParam();
  EXPECT_EQ(kvib::SplitJoin(c.text, c.delimiters, c.joiner), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitJoin,
    testing::Values(SplitJoinCase{"BlanksCollapse", "  John   Q  Public ", " ", " ",
                                  "John Q Public"},
                    SplitJoinCase{"DashesRemoved", "555-123-4567", "-", nullptr, "5551234567"},
                    SplitJoinCase{"OnlyDashes", "---", "-", nullptr, ""},
                    SplitJoinCase{"SingleLetter", "a", "-", nullptr, "a"},
                    SplitJoinCase{"Empty", "", " ", " ", ""},
                    SplitJoinCase{"Null", nullptr, " ", " ", ""},
                    SplitJoinCase{"DelimiterSet", "a-b c", "- ", "+", "a+b+c"}),
    [](const testing::TestParamInfo<SplitJoinCase>& info) { return info.param.name; });

TEST(IsDigitsOr, AcceptsOnlyDigitsAndTheGivenCharacter) {
  struct Case {
    const char* text;
    bool expected;
  };
  for (const Case& c : {Case{"", true}, Case{"0123456789", true}, Case{"555-1234", true},
                        Case{"--", true}, Case{"+15551234", false}, Case{"12a", false},
                        Case{"12 34", false}}) {
    EXPECT_EQ(kvib::IsDigitsOr(c.text, '-'), c.expected) << '"' << c.text << '"';
  }
}

TEST(ReplaceText, SearchesOnAfterTheInsertedText) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
  };
  for (const Case& c : {Case{"aaa", "a", "aa", "aaaaaa"}, Case{"abab", "ab", "ba", "baba"},
                        Case{"abcabc", "b", "", "acac"}, Case{"hello", "x", "y", "hello"},
                        Case{"abc", "", "x", "abc"}}) {
    EXPECT_EQ(kvib::ReplaceText(c.text, c.from, c.to), c.result)
        << c.text << " / " << c.from << " / " << c.to;
  }
}

TEST(JoinPath, AddsASlashOnlyAfterANonFinalSlash) {
  struct Case {
    const char* path;
    const char* result;
  };
  for (const Case& c : {Case{"dir", "dirname"}, Case{"dir/", "dir/name"}, Case{"a/b", "a/b/name"},
                        Case{"/", "/name"}, Case{"", "name"}}) {
    EXPECT_EQ(kvib::JoinPath(c.path, "name"), c.result) << c.path;
  }
}

TEST(ExtensionOf, TakesTheTextFromTheLastDot) {
  struct Case {
    const char* path;
    std::optional<std::string> result;
  };
  for (const Case& c : {Case{"IMG_0001.JPG", ".JPG"}, Case{"a.tar.gz", ".gz"},
                        Case{".hidden", ".hidden"}, Case{"dir.d/file", ".d/file"},
                        Case{"noext", std::nullopt}}) {
    EXPECT_EQ(kvib::ExtensionOf(c.path), c.result) << c.path;
  }
}

}  // namespace
