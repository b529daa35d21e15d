// Byte reversal for the big-endian readers.
#include "util/big_endian_bit_converter.h"

#include <cstdlib>

namespace kvib {

uint8_t* ReverseBytes(const uint8_t* data, size_t start, size_t size) {
  auto* block = static_cast<uint8_t*>(malloc(size == 0 ? 1 : size));
  if (block == nullptr) return nullptr;
  for (size_t i = 0; i < size; ++i) block[i] = data[start + size - 1 - i];
  return block;
}

}  // namespace kvib
