// C-string and text helpers of the backup reader.
#include "util/utils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvtool/kv_file.h"
#include "kvtool/kv_tool.h"

namespace kvib {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t JoinSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

std::string Utf16ToUtf8(const char16_t* units, size_t count) {
  std::string result;
  if (units == nullptr) return result;
  for (size_t i = 0; i < count; ++i) {
    char bytes[4] = {0, 0, 0, 0};
    int length = 0;
    if (IsHighSurrogate(units[i]) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
      length = KVCodePointToUTF8(JoinSurrogates(units[i], units[i + 1]), bytes);
      ++i;
    } else {
      // A zero unit gives no bytes; a lone surrogate half gives U+FFFD.
      length = KVOneUnicode2UTF8(&units[i], 2, bytes);
    }
    result.append(bytes, static_cast<size_t>(length));
  }
  return result;
}

std::string ToStdString(const char* text) { return text == nullptr ? std::string() : text; }

std::optional<int64_t> ParseInteger(const char* text) {
  if (text == nullptr) return std::nullopt;
  // strtoll already stops at the first non-digit and saturates out of range.
  return static_cast<int64_t>(strtoll(text, nullptr, 10));
}

bool IsDigitsOr(const char* text, char ch) {
  for (const char* p = text; *p != '\0'; ++p) {
    if ((*p < '0' || *p > '9') && *p != ch) return false;
  }
  return true;
}

std::string SplitJoin(const char* text, const char* delimiters, const char* joiner) {
  std::string copy = ToStdString(text);
  std::string result;
  char* position = nullptr;
  for (char* token = strtok_r(&copy[0], delimiters, &position); token != nullptr;
       token = strtok_r(nullptr, delimiters, &position)) {
    if (!result.empty() && joiner != nullptr) result += joiner;
    result += token;
  }
  return result;
}

const char* FileNameOf(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

std::optional<std::string> ExtensionOf(const char* path) {
  const char* dot = strrchr(path, '.');
  if (dot == nullptr) return std::nullopt;
  return std::string(dot);
}

std::string JoinPath(const char* path, const char* name) {
  const char* slash = strrchr(path, '/');
  std::string joined = path;
  if (slash != nullptr && slash[1] != '\0') joined += '/';
  return joined + name;
}

std::string ConcatText(const char* a, const char* b) { return std::string(a) + b; }

int ContainsText(const char* text, const char* pattern) {
  return strstr(text, pattern) != nullptr ? 1 : 0;
}

std::optional<std::string> ReplaceChar(const char* text, char replacement, char target) {
  if (text == nullptr) return std::nullopt;
  std::string copy = text;
  std::replace(copy.begin(), copy.end(), target, replacement);
  return copy;
}

std::string ReplaceText(const char* text, const char* from, const char* to) {
  return kvtool::ReplaceText(text, from, to);
}

}  // namespace kvib
