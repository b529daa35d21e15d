// UTF-8 decoding with U+FFFD for ill-formed input, and encoding, done here
// rather than by wxWidgets, whose conversions drop the whole text at the first
// bad byte or unit.
#include "util/utf8.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "kvtool/kv_tool.h"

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

// The bytes that KVCodePointToUTF8 writes for `unit` (U+FFFD takes three).
size_t EncodedSize(char32_t unit) {
  if (unit < 0x80) return 1;
  if (unit < 0x800) return 2;
  if (unit < 0x10000 || unit > 0x10FFFF) return 3;
  return 4;
}

// Writes the units of `size` bytes from `p` at `out`, which has room for
// `size` units (no byte gives more than one); returns the end of what was
// written.
wchar_t* Decode(const unsigned char* p, size_t size, wchar_t* out) {
  const unsigned char* end = p + size;
  while (p < end) {
    if (*p < 0x80) {
      *out++ = wchar_t(*p++);
      continue;
    }
    Lead lead;
    if (!ReadLead(*p++, lead)) {
      *out++ = kReplacement;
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
    *out++ = taken == lead.follow ? wchar_t(value) : kReplacement;
  }
  return out;
}

}  // namespace

wxString FromUtf8(const char* data, size_t size) {
  // Most backup texts are short: decoded on the stack, they cost the one
  // allocation of the wxString itself.
  wchar_t onStack[256];
  std::unique_ptr<wchar_t[]> onHeap(size > std::size(onStack) ? new wchar_t[size] : nullptr);
  wchar_t* units = onHeap != nullptr ? onHeap.get() : onStack;
  const wchar_t* end = Decode(reinterpret_cast<const unsigned char*>(data), size, units);
  return wxString(units, size_t(end - units));
}

wxString FromUtf8(const char* text) { return text == nullptr ? wxString() : FromUtf8(text, std::strlen(text)); }

size_t Utf8Size(const wxString& text) {
  const wxStringCharType* units = text.wx_str();
  size_t size = 0;
  for (size_t i = 0; i < text.length(); ++i) size += EncodedSize(char32_t(units[i]));
  return size;
}

char* WriteUtf8(const wxString& text, char* out) {
  const wxStringCharType* units = text.wx_str();
  for (size_t i = 0; i < text.length(); ++i) {
    const auto unit = char32_t(units[i]);
    if (unit < 0x80) {
      *out++ = char(unit);
    } else {
      out += KVCodePointToUTF8(unit, out);
    }
  }
  return out;
}

std::string ToUtf8(const wxString& text) {
  // Sized first, so that the text gets exactly its own bytes.
  std::string out(Utf8Size(text), '\0');
  WriteUtf8(text, out.data());
  return out;
}

}  // namespace app
