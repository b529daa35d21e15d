// Big-endian readers at odd offsets against known bytes.
#include <gtest/gtest.h>

#include <cstdint>

#include "util/big_endian_bit_converter.h"

namespace {

// Offset 1 starts an odd, unaligned run of values.
const uint8_t kBytes[] = {0xAA, 0x80, 0x00, 0x00, 0x01, 0xFF, 0xFE, 0x01, 0x02,
                          0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

TEST(BigEndian, ReadsTheSameValueOnAnyHost) {
  EXPECT_EQ(kvib::ReadBigEndianInt32(kBytes, 1), -2147483647);
  EXPECT_EQ(kvib::ReadBigEndianUInt32(kBytes, 1), 2147483649u);
  EXPECT_EQ(kvib::ReadBigEndianUInt16(kBytes, 1), 0x8000u);
  EXPECT_EQ(kvib::ReadBigEndianUInt16(kBytes, 5), 0xFFFEu);
  EXPECT_EQ(kvib::ReadBigEndianInt16(kBytes, 5), -2);
  EXPECT_EQ(kvib::ReadBigEndianInt64(kBytes, 7), 0x0102030405060708);
  EXPECT_EQ(kvib::ReadBigEndianInt64(kBytes, 1), static_cast<int64_t>(0x80000001FFFE0102ull));
}

}  // namespace
