// The kit's manifest bytes and hashed names, checked against hand-made values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "kit/backup_kit.h"

namespace {

using namespace std::string_literals;

TEST(KitManifest, OneRecordMatchesHandWrittenBytes) {
  kit::ManifestRecord record;
  record.domain = "HomeDomain";
  record.path = "a.db";
  record.dataHash = "\x01\x02"s;
  record.mode = 0100644;
  record.inode = 0x0102030405060708;
  record.userId = 501;
  record.groupId = 502;
  record.modifiedTime = 0x11223344;
  record.accessedTime = 0x55667788;
  record.createdTime = 0x99AABBCC;
  record.size = 0x0000000100000002;  // above 32 bits: catches a size written in 4 bytes
  record.flag = 4;
  record.properties = {{"k", "v"}};

  const std::string expected =
      "mbdb\x05\x00"
      "\x00\x0A" "HomeDomain"
      "\x00\x04" "a.db"
      "\xFF\xFF"            // empty link target
      "\x00\x02" "\x01\x02"  // raw data hash
      "\xFF\xFF"            // empty encryption key
      "\x81\xA4"
      "\x01\x02\x03\x04\x05\x06\x07\x08"
      "\x00\x00\x01\xF5"
      "\x00\x00\x01\xF6"
      "\x11\x22\x33\x44"
      "\x55\x66\x77\x88"
      "\x99\xAA\xBB\xCC"
      "\x00\x00\x00\x01\x00\x00\x00\x02"
      "\x04" "\x01"
      "\x00\x01" "k" "\x00\x01" "v"s;
  EXPECT_EQ(kit::EncodeManifest({record}), expected);
  EXPECT_EQ(kit::EncodeManifest({record, record}), expected + expected.substr(6));
}

TEST(KitManifest, RefusesFieldsTheFormatCannotHold) {
  // A 0xFFFF-byte text would read back as empty; 256 properties would wrap the count.
  EXPECT_THROW(kit::EncodeMbdbString(std::string(0xFFFF, 'x')), std::invalid_argument);
  EXPECT_EQ(kit::EncodeMbdbString(std::string(0xFFFE, 'x')).substr(0, 2), "\xFF\xFE");
  kit::ManifestRecord record;
  record.properties.assign(256, {"k", "v"});
  EXPECT_THROW(kit::EncodeManifestRecord(record), std::invalid_argument);
}

TEST(KitManifest, HashedNameIsSha1OfDomainDashPath) {
  // Digests computed with sha1sum over the joined text.
  struct Case {
    const char* domain;
    const char* path;
    const char* digest;
  };
  for (const Case& c : {Case{"HomeDomain", "Library/SMS/sms.db", "3d0d7e5fb2ce288813306e4d4636395e047a3d28"},
                        Case{"CameraRollDomain", "Media/DCIM/100APPLE/IMG_0001.JPG",
                             "343e26971dfe9c395c425c0ccf799df63ae6261e"}}) {
    EXPECT_EQ(kit::HashedName(c.domain, c.path), c.digest) << c.domain << "-" << c.path;
  }
}

TEST(KitManifest, RealisticRecordsAreReproducibleAndMixed) {
  const auto records = kit::RealisticRecords(5000, 7);
  ASSERT_EQ(records.size(), 5000u);
  EXPECT_EQ(kit::EncodeManifest(records), kit::EncodeManifest(kit::RealisticRecords(5000, 7)));
  EXPECT_NE(kit::EncodeManifest(records), kit::EncodeManifest(kit::RealisticRecords(5000, 8)));

  size_t folders = 0, files = 0, withProperties = 0;
  for (const kit::ManifestRecord& r : records) {
    ASSERT_FALSE(r.domain.empty());
    ASSERT_FALSE(r.path.empty());
    if (r.mode == 040755) {
      ++folders;
      EXPECT_EQ(r.size, 0u) << r.path;
      EXPECT_TRUE(r.dataHash.empty()) << r.path;
    } else if (r.mode == 0100644) {
      ++files;
      EXPECT_EQ(r.dataHash.size(), 20u) << r.path;
    }
    if (!r.properties.empty()) ++withProperties;
  }
  EXPECT_GT(folders, 100u);
  EXPECT_GT(files, 3000u);
  EXPECT_GT(withProperties, 0u);
}

// Past 99,990 records the camera roll's numbering starts over, and the
// preference files of the few apps repeat from the first records on.
TEST(KitManifest, RealisticRecordsNeverRepeatADomainAndPath) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const kit::ManifestRecord& r : kit::RealisticRecords(120000, 3)) {
    ASSERT_TRUE(seen.emplace(r.domain, r.path).second) << r.domain << "-" << r.path;
  }
}

}  // namespace
