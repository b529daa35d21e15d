// The tool library: file size, stream opening, byte order and UTF-8 encoding.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kit/backup_kit.h"
#include "kvtool/kv_tool.h"

namespace {

TEST(KVGetFileSize, CountsOnlyRegularFiles) {
  kit::TempDir dir;
  kit::WriteFile(dir.path() + "/empty", "");
  kit::WriteFile(dir.path() + "/five", "12345");
  kit::WriteFile(dir.path() + "/sub/inner", "x");
  EXPECT_EQ(KVGetFileSize((dir.path() + "/missing").c_str()), 0u);
  EXPECT_EQ(KVGetFileSize((dir.path() + "/empty").c_str()), 0u);
  EXPECT_EQ(KVGetFileSize((dir.path() + "/five").c_str()), 5u);
  EXPECT_EQ(KVGetFileSize((dir.path() + "/sub").c_str()), 0u);
}

TEST(KVfopen, GivesNullForWhatCannotBeOpened) {
  kit::TempDir dir;
  EXPECT_EQ(KVfopen((dir.path() + "/missing").c_str(), "rb"), nullptr);
  EXPECT_EQ(KVfopen(nullptr, "rb"), nullptr);
}

TEST(KVIsLittleEndian, AgreesWithTheCompiler) {
  EXPECT_EQ(KVIsLittleEndian() != 0, __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
}

struct EncodingCase {
  const char* name;
  char32_t codePoint;
  std::string utf8;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class Encoding : public testing::TestWithParam<EncodingCase> {};

// Every code point encodes through KVCodePointToUTF8; those of one UTF-16
// unit encode the same through KVOneUnicode2UTF8 and leave a terminating zero.
TEST_P(Encoding, WritesTheUtf8Bytes) {
  const EncodingCase& c = GetParam();
  char out[4] = {0, 0, 0, 0};
  ASSERT_EQ(KVCodePointToUTF8(c.codePoint, out), static_cast<int>(c.utf8.size()));
  EXPECT_EQ(std::string(out, c.utf8.size()), c.utf8);
  if (c.codePoint > 0xFFFF) return;
  char unitOut[4] = {0, 0, 0, 0};
  const char16_t unit = static_cast<char16_t>(c.codePoint);
  EXPECT_EQ(KVOneUnicode2UTF8(&unit, 2, unitOut), static_cast<int>(c.utf8.size()));
  EXPECT_EQ(std::string(unitOut), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Encoding,
    testing::Values(EncodingCase{"Ascii", U'A', "A"}, EncodingCase{"LastOneByte", 0x7F, "\x7F"},
                    EncodingCase{"FirstTwoByte", 0x80, "\xC2\x80"},
                    EncodingCase{"TwoByte", 0xE9, "\xC3\xA9"},
                    EncodingCase{"LastTwoByte", 0x7FF, "\xDF\xBF"},
                    EncodingCase{"FirstThreeByte", 0x800, "\xE0\xA0\x80"},
                    EncodingCase{"ThreeByte", 0x20AC, "\xE2\x82\xAC"},
                    EncodingCase{"LastThreeByte", 0xFFFF, "\xEF\xBF\xBF"},
                    EncodingCase{"LoneHighSurrogate", 0xD800, "\xEF\xBF\xBD"},
                    EncodingCase{"LoneLowSurrogate", 0xDFFF, "\xEF\xBF\xBD"},
                    EncodingCase{"FourByte", 0x1F600, "\xF0\x9F\x98\x80"},
                    EncodingCase{"LastCodePoint", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
                    EncodingCase{"BeyondUnicode", 0x110000, "\xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(KVOneUnicode2UTF8, ZeroUnitWritesNothing) {
  const char16_t zero = 0;
  char out[4] = {0, 0, 0, 0};
  EXPECT_EQ(KVOneUnicode2UTF8(&zero, 2, out), 0);
  EXPECT_EQ(out[0], 0);
}

}  // namespace
