// Date and duration texts of the kind results, computed in 64-bit time.
#include "util/utils.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <limits>

namespace kvib {
namespace {

// The 19-character date text of a broken-down time; the year is widened so a
// far-off year cannot overflow.
std::string DateText(const struct tm& parts) {
  char text[64];
  snprintf(text, sizeof text, "%.4lld-%.2d-%.2d %.2d:%.2d:%.2d",
           static_cast<long long>(parts.tm_year) + 1900, parts.tm_mon + 1, parts.tm_mday,
           parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

enum class Zone { Local, Utc };

// Empty when the value does not fit time_t or the C runtime cannot break it down.
std::string FormatSeconds(int64_t unixSeconds, Zone zone) {
  if constexpr (sizeof(time_t) < sizeof(int64_t)) {
    if (unixSeconds < std::numeric_limits<time_t>::min() ||
        unixSeconds > std::numeric_limits<time_t>::max()) {
      return std::string();
    }
  }
  const time_t value = static_cast<time_t>(unixSeconds);
  struct tm parts {};
  const bool ok = zone == Zone::Local ? localtime_r(&value, &parts) != nullptr
                                      : gmtime_r(&value, &parts) != nullptr;
  return ok ? DateText(parts) : std::string();
}

}  // namespace

std::string FormatDuration(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64, seconds / 3600,
           seconds % 3600 / 60, seconds % 60);
  return text;
}

std::string FormatUnixTime(int64_t unixSeconds) { return FormatSeconds(unixSeconds, Zone::Local); }

std::string FormatUtcTime(int64_t unixSeconds) { return FormatSeconds(unixSeconds, Zone::Utc); }

std::string FormatAppleTime(int64_t appleSeconds) {
  int64_t unixSeconds = 0;
  if (__builtin_add_overflow(appleSeconds, kAppleEpochOffset, &unixSeconds)) return std::string();
  return FormatUnixTime(unixSeconds);
}

std::string FormatNow() { return FormatUnixTime(static_cast<int64_t>(time(nullptr))); }

}  // namespace kvib
