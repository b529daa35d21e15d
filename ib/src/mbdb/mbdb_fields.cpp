// The field readers of the manifest format, the fixed block's hex dump and the
// hex digit helpers.
#include "mbdb/mbdb_fields.h"

#include <algorithm>

#include "mbdb/hex_digits.h"
#include "mbdb/mbdb.h"

namespace kvib {

namespace {

bool IsPrintable(const uint8_t* bytes, size_t count) {
  return std::all_of(bytes, bytes + count, [](uint8_t b) { return b >= 0x20 && b <= 0x7F; });
}

}  // namespace

bool ReadMbdbString(const uint8_t* data, size_t end, size_t* pos, std::string& out) {
  FieldSpan span;
  if (!ReadFieldSpan(data, end, pos, &span)) return false;
  out.append(reinterpret_cast<const char*>(data + span.start), span.length);
  return true;
}

bool ReadMbdbData(const uint8_t* data, size_t end, size_t* pos, std::string& out) {
  FieldSpan span;
  if (!ReadFieldSpan(data, end, pos, &span)) return false;
  const uint8_t* bytes = data + span.start;
  if (IsPrintable(bytes, span.length)) {
    out.append(reinterpret_cast<const char*>(bytes), span.length);
  } else {
    AppendHex(bytes, span.length, kUpperHexDigits, out);
  }
  return true;
}

std::string HexDump(const uint8_t* bytes, size_t count, const int* widths, size_t n) {
  std::string out;
  out.reserve(3 * count);
  size_t used = 0;
  long fieldEnd = 0;  // where the field after the used ones would end
  for (size_t j = 0; j < count; ++j) {
    if (used < n && static_cast<long>(j) == fieldEnd + widths[used]) {
      out.push_back(' ');
      fieldEnd += widths[used];
      ++used;
    }
    AppendHex(bytes + j, 1, kUpperHexDigits, out);
  }
  return out;
}

char NibbleToHex(unsigned value) { return kUpperHexDigits[value & 0x0F]; }

char NibbleToHexLower(unsigned value) { return kLowerHexDigits[value & 0x0F]; }

int HexToNibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace kvib
