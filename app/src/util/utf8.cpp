// UTF-8 decoding with U+FFFD for ill-formed input, done here rather than by
// wxWidgets, whose conversion drops the whole text at the first bad byte.
#include "util/utf8.h"

#include <cstring>
#include <string>

namespace app {
namespace {

static_assert(sizeof(wchar_t) == 4, "wxString is built from UTF-32 units");

constexpr wchar_t kReplacement = 0xFFFD;

// What a lead byte promises: how many continuation bytes follow, the bits it
// carries, and the range allowed for the first continuation byte (which rules
// out overlong forms, surrogates and values above U+10FFFF).
struct Lead {
  int follow;
  char32_t bits;
  unsigned low;
  unsigned high;
};

bool ReadLead(unsigned char b, Lead& lead) {
  if (b >= 0xC2 && b <= 0xDF) {
    lead = {1, char32_t(b & 0x1F), 0x80u, 0xBFu};
  } else if (b >= 0xE0 && b <= 0xEF) {
    lead = {2, char32_t(b & 0x0F), b == 0xE0 ? 0xA0u : 0x80u, b == 0xED ? 0x9Fu : 0xBFu};
  } else if (b >= 0xF0 && b <= 0xF4) {
    lead = {3, char32_t(b & 0x07), b == 0xF0 ? 0x90u : 0x80u, b == 0xF4 ? 0x8Fu : 0xBFu};
  } else {
    return false;
  }
  return true;
}

}  // namespace

wxString FromUtf8(const char* data, size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* end = p + size;
  std::wstring out;
  out.reserve(size);
  while (p < end) {
    if (*p < 0x80) {
      out += wchar_t(*p++);
      continue;
    }
    Lead lead;
    if (!ReadLead(*p++, lead)) {
      out += kReplacement;
      continue;
    }
    char32_t value = lead.bits;
    int taken = 0;
    for (; taken < lead.follow && p < end; ++taken, ++p) {
      if (*p < lead.low || *p > lead.high) break;  // this byte starts the next unit
      value = (value << 6) | (*p & 0x3F);
      lead.low = 0x80;
      lead.high = 0xBF;
    }
    out += taken == lead.follow ? wchar_t(value) : kReplacement;
  }
  return wxString(out);
}

wxString FromUtf8(const char* text) { return text == nullptr ? wxString() : FromUtf8(text, std::strlen(text)); }

}  // namespace app
