// Internal field helpers of the manifest format shared by the boundary pass
// and the record builder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/big_endian_bit_converter.h"

namespace kvib {

// A string or data field's bytes, found without copying them.
struct FieldSpan {
  size_t start = 0;
  size_t length = 0;
};

// Reads the field at `*pos`: a 2-byte big-endian length (0xFFFF and 0 both an
// empty value), then that many bytes. On success `*pos` moves past the field;
// false, with `*pos` unchanged, when the length or its bytes run past `end`.
// Inline, since every record passes through it about a dozen times.
inline bool ReadFieldSpan(const uint8_t* data, size_t end, size_t* pos, FieldSpan* span) {
  constexpr uint16_t kEmptyLength = 0xFFFF;
  if (*pos > end || end - *pos < 2) return false;
  const uint16_t stored = ReadBigEndianUInt16(data, *pos);
  const size_t length = stored == kEmptyLength ? 0 : stored;
  const size_t start = *pos + 2;
  if (end - start < length) return false;
  *span = FieldSpan{start, length};
  *pos = start + length;
  return true;
}

}  // namespace kvib
