// Hex digit tables and the one hex formatter of the manifest reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kvib {

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
constexpr char kLowerHexDigits[] = "0123456789abcdef";

// Appends two digits per byte, high nibble first, from a 16-entry table;
// a table look-up instead of printf keeps a manifest of many records fast.
inline void AppendHex(const uint8_t* bytes, size_t count, const char* digits, std::string& out) {
  const size_t start = out.size();
  out.resize(start + 2 * count);
  char* dst = &out[start];
  for (size_t i = 0; i < count; ++i) {
    dst[2 * i] = digits[bytes[i] >> 4];
    dst[2 * i + 1] = digits[bytes[i] & 0x0F];
  }
}

}  // namespace kvib
