// Date and duration texts of the kind results, computed in 64-bit time.
#include "util/utils.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

namespace kvib {
namespace {

// Writes `value` (0 to 10^digits - 1) as exactly `digits` decimal digits.
char* PutDigits(char* out, unsigned value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + digits;
}

// The 19-character date text of a broken-down time; the year is widened so a
// far-off year cannot overflow. Readers format one per row, so the common
// four-digit years are written digit by digit rather than through snprintf.
std::string DateText(const struct tm& parts) {
  const long long year = static_cast<long long>(parts.tm_year) + 1900;
  if (year < 0 || year > 9999) {
    char text[64];
    snprintf(text, sizeof text, "%.4lld-%.2d-%.2d %.2d:%.2d:%.2d", year, parts.tm_mon + 1,
             parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
  }
  char text[19];
  char* out = PutDigits(text, static_cast<unsigned>(year), 4);
  *out++ = '-';
  out = PutDigits(out, static_cast<unsigned>(parts.tm_mon + 1), 2);
  *out++ = '-';
  out = PutDigits(out, static_cast<unsigned>(parts.tm_mday), 2);
  *out++ = ' ';
  out = PutDigits(out, static_cast<unsigned>(parts.tm_hour), 2);
  *out++ = ':';
  out = PutDigits(out, static_cast<unsigned>(parts.tm_min), 2);
  *out++ = ':';
  PutDigits(out, static_cast<unsigned>(parts.tm_sec), 2);
  return std::string(text, sizeof text);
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

// A time counted from 2001 that no 64-bit Unix time can hold gives "".
std::string FormatAppleSeconds(int64_t appleSeconds, Zone zone) {
  int64_t unixSeconds = 0;
  if (__builtin_add_overflow(appleSeconds, kAppleEpochOffset, &unixSeconds)) return std::string();
  return FormatSeconds(unixSeconds, zone);
}

}  // namespace

std::string FormatDuration(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Hours take as many digits as they need (13 at most), at least two; the
  // minutes and seconds take 6 characters after them.
  char text[32];
  char* out = text;
  const int64_t hours = seconds / 3600;
  if (hours < 10) *out++ = '0';
  out = std::to_chars(out, text + sizeof text - 6, hours).ptr;
  *out++ = ':';
  out = PutDigits(out, static_cast<unsigned>(seconds % 3600 / 60), 2);
  *out++ = ':';
  out = PutDigits(out, static_cast<unsigned>(seconds % 60), 2);
  return std::string(text, out);
}

std::string FormatUnixTime(int64_t unixSeconds) { return FormatSeconds(unixSeconds, Zone::Local); }

std::string FormatUtcTime(int64_t unixSeconds) { return FormatSeconds(unixSeconds, Zone::Utc); }

std::string FormatAppleTime(int64_t appleSeconds) { return FormatAppleSeconds(appleSeconds, Zone::Local); }

std::string FormatAppleUtcTime(int64_t appleSeconds) { return FormatAppleSeconds(appleSeconds, Zone::Utc); }

std::string FormatNow() { return FormatUnixTime(static_cast<int64_t>(time(nullptr))); }

}  // namespace kvib
