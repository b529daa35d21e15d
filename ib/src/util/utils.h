// Text, time and property-list helpers of the backup reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <plist/plist.h>

namespace kvib {

// ---- Property lists -------------------------------------------------------

struct PlistDeleter {
  void operator()(void* node) const {
    if (node != nullptr) plist_free(static_cast<plist_t>(node));
  }
};
// Owns a plist tree and frees it with plist_free.
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Largest property list read into memory; a bigger file counts as unreadable.
constexpr uint64_t kMaxPlistBytes = 256ull << 20;

// 1 when the file at `path` starts with "bplist00", else 0 (also when it
// cannot be opened, is a link or is shorter than 8 bytes).
int IsBinaryPlist(const char* path);
// True when the buffer starts with "bplist00".
bool IsBinaryPlistData(const char* data, size_t size);

// Parses a whole property list held in memory, binary or XML by its first
// bytes; null when it does not parse.
PlistPtr ParsePlist(const char* data, size_t size);

// Reads and parses the property list file at `path` (at most kMaxPlistBytes);
// null when it is missing, empty, too large, unreadable or does not parse.
PlistPtr ReadPlistFile(const char* path);

// Sets `key` of `dict` to a new string node: `text`, or "" for NULL.
void DictSetString(plist_t dict, const char* key, const char* text);
void DictSetString(plist_t dict, const char* key, const std::string& text);

// The string value under `key` of `dict`, as a malloc'd copy; NULL when the
// key is missing or its value is not a string.
char* DictGetString(plist_t dict, const char* key);

// ---- Files ----------------------------------------------------------------

// Reads the whole regular file at `path` into `out`, judging every read by
// its count. False when the file is missing, a link, empty, larger than
// `maxBytes` or a read fails.
bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& out);

// ---- Numbers and times ----------------------------------------------------

// Seconds from 1970-01-01 UTC to 2001-01-01 UTC, the base of Apple times.
constexpr int64_t kAppleEpochOffset = 978307200;

// A number column's text: sign and leading digits (a fraction is cut),
// saturating at the 64-bit range; nullopt for NULL.
std::optional<int64_t> ParseInteger(const char* text);

// "HH:MM:SS"; hours are not limited to two digits; a negative value gives 00:00:00.
std::string FormatDuration(int64_t seconds);
// "YYYY-MM-DD hh:mm:ss" of Unix seconds in local time.
std::string FormatUnixTime(int64_t unixSeconds);
// The same text in UTC.
std::string FormatUtcTime(int64_t unixSeconds);
// Seconds since 2001-01-01 00:00:00 UTC, in local time.
std::string FormatAppleTime(int64_t appleSeconds);
// The same text in UTC.
std::string FormatAppleUtcTime(int64_t appleSeconds);
// The current time in local time.
std::string FormatNow();

// ---- Text -----------------------------------------------------------------

// UTF-8 of `count` UTF-16 code units; a valid surrogate pair becomes one
// code point, a lone half U+FFFD, a zero unit nothing.
std::string Utf16ToUtf8(const char16_t* units, size_t count);

// A copy of `text`; empty for NULL.
std::string ToStdString(const char* text);

// True when every character of `text` is a digit 0-9 or `ch`; true for "".
bool IsDigitsOr(const char* text, char ch);

// Splits `text` at runs of the `delimiters` and joins the tokens with
// `joiner` (nothing between them for NULL); empty when there is no token.
std::string SplitJoin(const char* text, const char* delimiters, const char* joiner);

// ---- Helpers that the readers do not use ----------------------------------

void DumpPlist(plist_t plist);
const char* FileNameOf(const char* path);
std::optional<std::string> ExtensionOf(const char* path);
std::string JoinPath(const char* path, const char* name);
std::string ConcatText(const char* a, const char* b);
int ContainsText(const char* text, const char* pattern);
void ArrayAppendString(plist_t array, const char* text);
void DictSetStringOrNone(plist_t dict, const char* key, const char* text);
std::optional<std::string> ReplaceChar(const char* text, char replacement, char target);
plist_t CopyOrZero(plist_t node);
plist_t CopyOrEmpty(plist_t node);
std::string ReplaceText(const char* text, const char* from, const char* to);

}  // namespace kvib
