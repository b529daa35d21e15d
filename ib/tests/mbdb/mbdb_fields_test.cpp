// The manifest's field readers, the fixed-block hex dump and the hex digits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mbdb/mbdb.h"

namespace kvib {
namespace {

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

struct FieldCase {
  const char* name;
  std::string bytes;
  bool ok;
  std::string asString;  // what ReadMbdbString appends
  std::string asData;    // what ReadMbdbData appends
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldReaders : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldReaders, ReadOrRefuseWithinTheBuffer) {
  const FieldCase& c = GetParam();
  // The buffer is followed by bytes that must never be read: `end` stops there.
  const std::string buffer = c.bytes + std::string("\x00\x7F" "trailing", 10);
  using Reader = bool (*)(const uint8_t*, size_t, size_t*, std::string&);
  for (Reader read : {&ReadMbdbString, &ReadMbdbData}) {
    size_t pos = 0;
    std::string out = ">";
    const bool ok = read(Bytes(buffer), c.bytes.size(), &pos, out);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(pos, c.bytes.size());
      EXPECT_EQ(out, ">" + (read == &ReadMbdbString ? c.asString : c.asData));
    } else {
      EXPECT_EQ(pos, 0u);
      EXPECT_EQ(out, ">");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaders,
    testing::Values(
        FieldCase{"Text", std::string("\x00\x03" "abc", 5), true, "abc", "abc"},
        FieldCase{"EmptyAsFFFF", "\xFF\xFF", true, "", ""},
        FieldCase{"EmptyAsZero", std::string("\x00\x00", 2), true, "", ""},
        FieldCase{"BoundsOfPrintable", std::string("\x00\x02\x20\x7F", 4), true, "\x20\x7F", "\x20\x7F"},
        FieldCase{"ControlByteGivesHex", std::string("\x00\x03" "a\x1F" "b", 5), true, "a\x1F" "b", "611F62"},
        FieldCase{"HighByteGivesHex", std::string("\x00\x02\x80\xFF", 4), true, "\x80\xFF", "80FF"},
        FieldCase{"ZeroByteGivesHex", std::string("\x00\x02\x00\xAB", 4), true, std::string("\x00\xAB", 2), "00AB"},
        FieldCase{"LengthCutShort", std::string("\x00", 1), false, "", ""},
        FieldCase{"NoBytesAtAll", "", false, "", ""},
        FieldCase{"BytesCutShort", std::string("\x00\x05" "abcd", 6), false, "", ""},
        FieldCase{"LengthFarPastTheEnd", "\xFF\xFE" "ab", false, "", ""}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(FieldReaders, StartFromThePositionGiven) {
  const std::string buffer = std::string("\x00\x01" "x\x00\x02" "yz", 7);
  size_t pos = 3;
  std::string out;
  ASSERT_TRUE(ReadMbdbString(Bytes(buffer), buffer.size(), &pos, out));
  EXPECT_EQ(out, "yz");
  EXPECT_EQ(pos, 7u);
  // A position past the end is refused, not wrapped around.
  pos = 9;
  EXPECT_FALSE(ReadMbdbString(Bytes(buffer), buffer.size(), &pos, out));
}

TEST(HexDump, GroupsTheFixedBlockIntoItsElevenFields) {
  const int widths[] = {2, 4, 4, 4, 4, 4, 4, 4, 8, 1, 1};
  uint8_t zeros[40] = {};
  EXPECT_EQ(HexDump(zeros, 40, widths, 11),
            "0000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 0000000000000000 00 00");

  uint8_t counting[40];
  for (int i = 0; i < 40; ++i) counting[i] = static_cast<uint8_t>(i * 7);
  EXPECT_EQ(HexDump(counting, 40, widths, 11),
            "0007 0E151C23 2A31383F 464D545B 62697077 7E858C93 9AA1A8AF B6BDC4CB D2D9E0E7EEF5FC03 0A 11");
}

TEST(HexDump, StopsGroupingWhenTheWidthsRunOut) {
  const int widths[] = {1, 2};
  const uint8_t bytes[] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5};
  EXPECT_EQ(HexDump(bytes, 5, widths, 2), "A1 B2C3 D4E5");
  EXPECT_EQ(HexDump(bytes, 5, widths, 0), "A1B2C3D4E5");
  EXPECT_EQ(HexDump(bytes, 0, widths, 2), "");
}

TEST(HexDigits, NibblesBothWays) {
  const std::string upper = "0123456789ABCDEF";
  const std::string lower = "0123456789abcdef";
  for (unsigned v = 0; v < 16; ++v) {
    EXPECT_EQ(NibbleToHex(v), upper[v]);
    EXPECT_EQ(NibbleToHexLower(v), lower[v]);
    // Only the low four bits count.
    EXPECT_EQ(NibbleToHex(v | 0xFFF0u), upper[v]);
    EXPECT_EQ(HexToNibble(upper[v]), static_cast<int>(v));
    EXPECT_EQ(HexToNibble(lower[v]), static_cast<int>(v));
  }
  for (char c : {'g', 'G', '/', ':', '@', '`', ' ', '\0', '\xFF'}) EXPECT_EQ(HexToNibble(c), 0) << int(c);
}

}  // namespace
}  // namespace kvib
