// Readers of big-endian integers in a byte buffer, the same on any host.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kvib {

// The T stored at data + index, read in host order; `size` is the byte count
// available from `data`, which must reach past `index`.
template <typename T>
T BitConvert(const uint8_t* data, [[maybe_unused]] T size, T index) {
  assert(size - index != 0);
  T value;
  memcpy(&value, data + index, sizeof value);
  return value;
}

// A malloc'd block of `size` bytes holding data[start .. start+size-1] in reverse order.
uint8_t* ReverseBytes(const uint8_t* data, size_t start, size_t size);

namespace detail {
template <typename U>
U LoadBigEndian(const uint8_t* p) {
  U value = 0;
  for (size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>((value << 8) | p[i]);
  return value;
}
}  // namespace detail

// Each reader takes the byte buffer and the offset of the value's first byte;
// the caller guarantees that the value lies inside the buffer.
inline uint16_t ReadBigEndianUInt16(const uint8_t* data, size_t offset) {
  return detail::LoadBigEndian<uint16_t>(data + offset);
}
inline int16_t ReadBigEndianInt16(const uint8_t* data, size_t offset) {
  return static_cast<int16_t>(ReadBigEndianUInt16(data, offset));
}
inline uint32_t ReadBigEndianUInt32(const uint8_t* data, size_t offset) {
  return detail::LoadBigEndian<uint32_t>(data + offset);
}
inline int32_t ReadBigEndianInt32(const uint8_t* data, size_t offset) {
  return static_cast<int32_t>(ReadBigEndianUInt32(data, offset));
}
inline int64_t ReadBigEndianInt64(const uint8_t* data, size_t offset) {
  return static_cast<int64_t>(detail::LoadBigEndian<uint64_t>(data + offset));
}

}  // namespace kvib
