// Date and duration texts under pinned time zones, and number columns.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "kit/backup_kit.h"
#include "util/utils.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr const char* kTokyo = "JST-9";
constexpr const char* kUtc = "UTC0";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

struct TimeCase {
  const char* name;
  const char* zone;
  std::string (*format)(int64_t);
  int64_t seconds;
  const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, Formats) {
  const TimeCase& c = GetParam();
  kit::ScopedTimeZone zone(c.zone);
  EXPECT_EQ(c.format(c.seconds), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeText,
    testing::Values(
        TimeCase{"UnixZeroInUtc", kUtc, kvib::FormatUnixTime, 0, "1970-01-01 00:00:00"},
        TimeCase{"UnixZeroInTokyo", kTokyo, kvib::FormatUnixTime, 0, "1970-01-01 09:00:00"},
        TimeCase{"UnixSummerTime", kNewYork, kvib::FormatUnixTime, 1720000000,
                 "2024-07-03 05:46:40"},
        TimeCase{"UnixPast2038", kUtc, kvib::FormatUnixTime, 2147483648, "2038-01-19 03:14:08"},
        TimeCase{"UnixYear2100", kTokyo, kvib::FormatUnixTime, 4102444800,
                 "2100-01-01 09:00:00"},
        TimeCase{"UnixBefore1970", kUtc, kvib::FormatUnixTime, -86400, "1969-12-31 00:00:00"},
        TimeCase{"UnixUnbreakable", kUtc, kvib::FormatUnixTime, kMax, ""},
        TimeCase{"AppleZeroInTokyo", kTokyo, kvib::FormatAppleTime, 0, "2001-01-01 09:00:00"},
        TimeCase{"AppleOneDayInUtc", kUtc, kvib::FormatAppleTime, 86400, "2001-01-02 00:00:00"},
        TimeCase{"AppleWinterInNewYork", kNewYork, kvib::FormatAppleTime, 0,
                 "2000-12-31 19:00:00"},
        TimeCase{"AppleBefore2001", kTokyo, kvib::FormatAppleTime, -978307200,
                 "1970-01-01 09:00:00"},
        TimeCase{"AppleOverflow", kUtc, kvib::FormatAppleTime, kMax, ""},
        TimeCase{"AppleUtcIgnoresTheZone", kTokyo, kvib::FormatAppleUtcTime, 0, "2001-01-01 00:00:00"},
        TimeCase{"AppleUtcOverflow", kTokyo, kvib::FormatAppleUtcTime, kMax, ""},
        TimeCase{"UtcIgnoresTheZone", kTokyo, kvib::FormatUtcTime, 978307200 + 4 * 86400,
                 "2001-01-05 00:00:00"},
        TimeCase{"UtcUnbreakable", kTokyo, kvib::FormatUtcTime, kMin, ""},
        // Four-digit years and the others take different paths.
        TimeCase{"UtcLastSecondOfYear9999", kUtc, kvib::FormatUtcTime, 253402300799,
                 "9999-12-31 23:59:59"},
        TimeCase{"UtcYear10000", kUtc, kvib::FormatUtcTime, 253402300800, "10000-01-01 00:00:00"},
        TimeCase{"UtcYearZero", kUtc, kvib::FormatUtcTime, -62135596801, "0000-12-31 23:59:59"},
        TimeCase{"UtcYearMinusOne", kUtc, kvib::FormatUtcTime, -62167305600, "-0001-12-31 00:00:00"}),
    [](const testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST(FormatNow, IsTheCurrentLocalTimeInTheDateShape) {
  kit::ScopedTimeZone zone(kTokyo);
  const std::string before = kvib::FormatUnixTime(time(nullptr));
  const std::string now = kvib::FormatNow();
  const std::string after = kvib::FormatUnixTime(time(nullptr));
  ASSERT_EQ(now.size(), 19u);
  for (size_t i = 0; i < now.size(); ++i) {
    switch (i) {
      case 4: case 7: EXPECT_EQ(now[i], '-'); break;
      case 10: EXPECT_EQ(now[i], ' '); break;
      case 13: case 16: EXPECT_EQ(now[i], ':'); break;
      default: EXPECT_TRUE(isdigit(static_cast<unsigned char>(now[i]))) << now;
    }
  }
  // Texts of one width compare like the times they show.
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

struct DurationCase {
  int64_t seconds;
  const char* text;
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.seconds; }

class Duration : public testing::TestWithParam<DurationCase> {};

TEST_P(Duration, Formats) { EXPECT_EQ(kvib::FormatDuration(GetParam().seconds), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, Duration,
                         testing::Values(DurationCase{0, "00:00:00"}, DurationCase{59, "00:00:59"},
                                         DurationCase{3600, "01:00:00"},
                                         DurationCase{3725, "01:02:05"},
                                         DurationCase{360000, "100:00:00"},
                                         DurationCase{-1, "00:00:00"},
                                         DurationCase{kMin, "00:00:00"}));

struct IntegerCase {
  const char* text;
  std::optional<int64_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << (c.text != nullptr ? c.text : "NULL");
}

class Integer : public testing::TestWithParam<IntegerCase> {};

TEST_P(Integer, Parses) {
  EXPECT_EQ(kvib::ParseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Integer,
    testing::Values(IntegerCase{nullptr, std::nullopt}, IntegerCase{"", 0},
                    IntegerCase{"42", 42}, IntegerCase{"-17", -17}, IntegerCase{"+5", 5},
                    IntegerCase{" 42", 42}, IntegerCase{"12abc", 12}, IntegerCase{"abc", 0},
                    IntegerCase{"3.9", 3}, IntegerCase{"-0.5", 0},
                    IntegerCase{"599999999.75", 599999999},
                    IntegerCase{"99999999999999999999", kMax},
                    IntegerCase{"-99999999999999999999", kMin}));

}  // namespace
