// Reading whole manifests: fields of each record, headers, records cut short,
// and loading from a backup folder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "mbdb/manifest_parser.h"
#include "mbdb/mbdb.h"

namespace kvib {
namespace {

using Record = Mbdb::MBFileRecord;

const std::string kEmptySha1("\xDA\x39\xA3\xEE\x5E\x6B\x4B\x0D\x32\x55\xBF\xEF\x95\x60\x18\x90\xAF\xD8\x07\x09", 20);
constexpr char kEmptySha1Hex[] = "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";

// Three records: a binary data hash and 64-bit numbers; the same path in
// another domain with text fields; and one with two properties.
std::vector<kit::ManifestRecord> ThreeRecords() {
  kit::ManifestRecord first;
  first.domain = "HomeDomain";
  first.path = "Library/SMS/sms.db";
  first.dataHash = kEmptySha1;
  first.inode = 0x00000001FFFFFFFEull;
  first.modifiedTime = 1356998400;  // 2013-01-01 00:00:00 UTC
  first.accessedTime = 0;
  first.createdTime = 0xFFFFFFFFu;  // past 2038
  first.size = 0x100000005ull;
  first.flag = 4;

  kit::ManifestRecord second;
  second.domain = "MediaDomain";
  second.path = "Library/SMS/sms.db";
  second.linkTarget = "/private/var/mobile/x";
  second.dataHash = "plain text hash";
  second.encryptionKey = std::string("\x01\x02\xFE", 3);
  second.mode = 040755;
  second.inode = 0xFFFFFFFF00000001ull;
  second.userId = 0xFFFFFFFFu;
  second.groupId = 7;

  kit::ManifestRecord third;
  third.domain = "CameraRollDomain";
  third.path = "Media/DCIM/100APPLE/IMG_0001.JPG";
  third.dataHash = kEmptySha1;
  third.encryptionKey = "key text";
  third.properties = {{"com.example.label", "Camera"}, {"com.example.uuid", std::string("\x00\x10\x7F\x80", 4)}};
  return {first, second, third};
}

struct Parsed {
  Mbdb mbdb;
  bool ok = false;
  explicit Parsed(const std::string& bytes)
      : ok(mbdb.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {}
  const std::vector<Record*>& records() const { return *mbdb.GetRecords(); }
};

TEST(MbdbParse, GivesEveryFieldOfEveryRecord) {
  const auto source = ThreeRecords();
  Parsed parsed(kit::EncodeManifest(source));
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(parsed.records().size(), 3u);
  const Record& a = *parsed.records()[0];
  const Record& b = *parsed.records()[1];
  const Record& c = *parsed.records()[2];

  EXPECT_EQ(a.domain, "HomeDomain");
  EXPECT_EQ(a.path, "Library/SMS/sms.db");
  EXPECT_EQ(a.linkTarget, "");
  EXPECT_EQ(a.dataHash, kEmptySha1Hex);
  EXPECT_EQ(a.encryptionKey, "");
  EXPECT_EQ(a.mode, 0100644);
  EXPECT_EQ(a.inodeHigh, 1);
  EXPECT_EQ(a.inodeLow, 0xFFFFFFFEu);
  EXPECT_EQ(a.userId, 501u);
  EXPECT_EQ(a.groupId, 501u);
  EXPECT_EQ(a.size, 5u);
  EXPECT_EQ(a.flag, 4);
  EXPECT_EQ(a.propertyCount, 0);
  EXPECT_EQ(a.properties, nullptr);
  EXPECT_EQ(a.HexDump(),
            "81A4 00000001 FFFFFFFE 000001F5 000001F5 50E22700 00000000 FFFFFFFF 0000000100000005 04 00");

  EXPECT_EQ(b.linkTarget, "/private/var/mobile/x");
  EXPECT_EQ(b.dataHash, "plain text hash");
  EXPECT_EQ(b.encryptionKey, "0102FE");
  EXPECT_EQ(b.mode, 040755);
  EXPECT_EQ(b.inodeHigh, -1);
  EXPECT_EQ(b.inodeLow, 1u);
  EXPECT_EQ(b.userId, 0xFFFFFFFFu);
  EXPECT_EQ(b.groupId, 7u);

  EXPECT_EQ(c.encryptionKey, "key text");
  ASSERT_EQ(c.propertyCount, 2);
  ASSERT_NE(c.properties, nullptr);
  EXPECT_EQ(c.properties[0].name, "com.example.label");
  EXPECT_EQ(c.properties[0].value, "Camera");
  EXPECT_EQ(c.properties[1].name, "com.example.uuid");
  EXPECT_EQ(c.properties[1].value, "00107F80");

  for (size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ(parsed.records()[i]->fileName, kit::HashedName(source[i].domain, source[i].path)) << i;
  }
  EXPECT_NE(a.fileName, b.fileName);  // same path, other domain
}

TEST(MbdbParse, BreaksTheTimesDownAsUtc) {
  // The zone must not matter.
  kit::ScopedTimeZone zone("JST-9");
  Parsed parsed(kit::EncodeManifest(ThreeRecords()));
  ASSERT_EQ(parsed.records().size(), 3u);
  const Record& a = *parsed.records()[0];
  struct Expected {
    struct tm got;
    int year, mon, mday, hour, min, sec;
  };
  for (const Expected& e : {Expected{a.ModifiedTime(), 113, 0, 1, 0, 0, 0},
                            Expected{a.AccessedTime(), 70, 0, 1, 0, 0, 0},
                            Expected{a.CreatedTime(), 206, 1, 7, 6, 28, 15}}) {
    EXPECT_EQ(e.got.tm_year, e.year);
    EXPECT_EQ(e.got.tm_mon, e.mon);
    EXPECT_EQ(e.got.tm_mday, e.mday);
    EXPECT_EQ(e.got.tm_hour, e.hour);
    EXPECT_EQ(e.got.tm_min, e.min);
    EXPECT_EQ(e.got.tm_sec, e.sec);
  }
}

TEST(MbdbParse, ZeroAndFFFFLengthsAreBothEmpty) {
  kit::ManifestRecord plain;
  plain.domain = "D";
  plain.path = "P";
  std::string zeroLengths = kit::EncodeManifestRecord(plain);
  // Link target, data hash and key follow the two 3-byte fields as 0xFFFF each.
  ASSERT_EQ(zeroLengths.substr(6, 6), std::string(6, '\xFF'));
  zeroLengths.replace(6, 6, std::string(6, '\0'));

  kit::ManifestRecord after = plain;
  after.path = "after";
  Parsed parsed(kit::EncodeManifest({plain}) + zeroLengths + kit::EncodeManifestRecord(after));
  ASSERT_EQ(parsed.records().size(), 3u);
  for (const Record* r : parsed.records()) {
    EXPECT_EQ(r->linkTarget, "");
    EXPECT_EQ(r->dataHash, "");
    EXPECT_EQ(r->encryptionKey, "");
  }
  EXPECT_EQ(parsed.records()[1]->path, "P");
  EXPECT_EQ(parsed.records()[2]->path, "after");
}

TEST(MbdbParse, HashesAPathOnlyUpToItsFirstZeroByte) {
  kit::ManifestRecord record;
  record.domain = "HomeDomain";
  record.path = std::string("Library/a\0b", 11);
  Parsed parsed(kit::EncodeManifest({record}));
  ASSERT_EQ(parsed.records().size(), 1u);
  EXPECT_EQ(parsed.records()[0]->path, record.path);
  EXPECT_EQ(parsed.records()[0]->fileName, kit::HashedName("HomeDomain", "Library/a"));
}

TEST(MbdbParse, JudgesTheHeader) {
  struct Case {
    std::string bytes;
    bool ok;
  };
  const std::string record = kit::EncodeManifestRecord(ThreeRecords()[0]);
  for (const Case& c : {Case{std::string("mbdb\x05\x00", 6), true},
                        Case{std::string("mbdb\x04\x00", 6) + record, false},
                        Case{std::string("mbdb\x05\x01", 6) + record, false},
                        Case{std::string("MBDB\x05\x00", 6) + record, false},
                        Case{"mbdb\x05", false},
                        Case{"", false}}) {
    Parsed parsed(c.bytes);
    EXPECT_EQ(parsed.ok, c.ok) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(parsed.records().empty());
  }
}

// Offsets inside a record's bytes where each of its fields starts, and its end.
enum Field { kDomain, kPath, kLinkTarget, kDataHash, kKey, kFixed, kName1, kValue1, kName2, kValue2, kEnd };

std::vector<size_t> FieldStarts(const kit::ManifestRecord& r) {
  std::vector<size_t> starts{0};
  auto add = [&](const std::string& text) { starts.push_back(starts.back() + kit::EncodeMbdbString(text).size()); };
  for (const std::string* text : {&r.domain, &r.path, &r.linkTarget, &r.dataHash, &r.encryptionKey}) add(*text);
  starts.push_back(starts.back() + 40);
  for (const auto& [name, value] : r.properties) {
    add(name);
    add(value);
  }
  return starts;
}

struct Cut {
  const char* name;
  Field field;
  long delta;  // from the field's start
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

class MbdbCutShort : public testing::TestWithParam<Cut> {};

// A third record cut short anywhere is dropped; the two before it stay.
TEST_P(MbdbCutShort, KeepsTheRecordsBefore) {
  const auto source = ThreeRecords();
  const std::string whole = kit::EncodeManifest(source);
  const size_t third = whole.size() - kit::EncodeManifestRecord(source[2]).size();
  const size_t cut = third + FieldStarts(source[2])[GetParam().field] + GetParam().delta;
  ASSERT_LT(cut, whole.size());

  Parsed parsed(whole.substr(0, cut));
  EXPECT_TRUE(parsed.ok);
  ASSERT_EQ(parsed.records().size(), 2u);
  EXPECT_EQ(parsed.records()[0]->fileName, kit::HashedName(source[0].domain, source[0].path));
  EXPECT_EQ(parsed.records()[1]->fileName, kit::HashedName(source[1].domain, source[1].path));
}

INSTANTIATE_TEST_SUITE_P(Cuts, MbdbCutShort,
                         testing::Values(Cut{"CleanEndAfterTwo", kDomain, 0},
                                         Cut{"DomainLength", kDomain, 1},
                                         Cut{"DomainBytes", kDomain, 5},
                                         Cut{"PathBytes", kPath, 4},
                                         Cut{"LinkTargetLength", kLinkTarget, 1},
                                         Cut{"DataHashBytes", kDataHash, 10},
                                         Cut{"EncryptionKeyBytes", kKey, 5},
                                         Cut{"FixedBlockStart", kFixed, 0},
                                         Cut{"FixedBlockMiddle", kFixed, 20},
                                         Cut{"FixedBlockLastByte", kFixed, 39},
                                         Cut{"FirstPropertyName", kName1, 3},
                                         Cut{"SecondPropertyValueLength", kValue2, 1},
                                         Cut{"SecondPropertyValueLastByte", kEnd, -1}),
                         [](const testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

TEST(MbdbParse, LengthsThatPointPastTheEndDropTheRecord) {
  const auto source = ThreeRecords();
  const std::string whole = kit::EncodeManifest(source);
  const size_t third = whole.size() - kit::EncodeManifestRecord(source[2]).size();
  const auto starts = FieldStarts(source[2]);
  struct Patch {
    size_t at;
    std::string bytes;
  };
  for (const Patch& p : {Patch{third + starts[kPath], "\xFF\xFE"},            // a 65534-byte path
                         Patch{third + starts[kFixed] + 39, "\xFF"},           // 255 properties
                         Patch{third + starts[kValue2], "\x7F\xFF"}}) {        // a 32767-byte value
    std::string bytes = whole;
    bytes.replace(p.at, p.bytes.size(), p.bytes);
    Parsed parsed(bytes);
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records().size(), 2u) << p.at;
  }
}

TEST(MbdbLoad, ReadsTheManifestOfABackupFolder) {
  kit::TempDir dir;
  kit::Backup backup(dir.path() + "/backup");
  for (const auto& r : ThreeRecords()) backup.AddRecord(r);
  backup.WriteManifest();

  Mbdb mbdb;
  EXPECT_TRUE(mbdb.Load(backup.folder().c_str()));
  EXPECT_EQ(mbdb.GetPath(), backup.folder());
  ASSERT_EQ(mbdb.GetRecords()->size(), 3u);
  EXPECT_EQ(mbdb.GetRecords()->at(2)->properties[0].value, "Camera");
}

TEST(MbdbLoad, ASecondLoadReplacesThePathAndTheRecords) {
  kit::TempDir dir;
  kit::Backup three(dir.path() + "/three");
  for (const auto& r : ThreeRecords()) three.AddRecord(r);
  three.WriteManifest();
  kit::Backup one(dir.path() + "/one");
  one.AddRecord(ThreeRecords()[1]);
  one.WriteManifest();

  Mbdb mbdb;
  ASSERT_TRUE(mbdb.Load(three.folder().c_str()));
  ASSERT_TRUE(mbdb.Load(one.folder().c_str()));
  EXPECT_EQ(mbdb.GetPath(), one.folder());
  ASSERT_EQ(mbdb.GetRecords()->size(), 1u);
  EXPECT_EQ(mbdb.GetRecords()->at(0)->path, ThreeRecords()[1].path);

  const std::string missing = dir.path() + "/missing/";
  EXPECT_FALSE(mbdb.Load(missing.c_str()));
  EXPECT_EQ(mbdb.GetPath(), missing);
  EXPECT_TRUE(mbdb.GetRecords()->empty());
}

TEST(MbdbLoad, RefusesAMissingEmptyOrWrongFileButKeepsThePath) {
  kit::TempDir dir;
  kit::Backup empty(dir.path() + "/empty");
  empty.WriteRaw("Manifest.mbdb", "");
  kit::Backup wrong(dir.path() + "/wrong");
  wrong.WriteRaw("Manifest.mbdb", std::string("mbdb\x04\x00", 6) + kit::EncodeManifestRecord(ThreeRecords()[0]));
  const std::string missing = dir.path() + "/missing/";

  for (const std::string& folder : {missing, empty.folder(), wrong.folder()}) {
    Mbdb mbdb;
    EXPECT_FALSE(mbdb.Load(folder.c_str())) << folder;
    EXPECT_EQ(mbdb.GetPath(), folder);
    EXPECT_TRUE(mbdb.GetRecords()->empty());
  }
}

TEST(MbdbLoad, RefusesAManifestAboveTheCap) {
  kit::TempDir dir;
  kit::Backup backup(dir.path() + "/backup");
  const std::string bytes = kit::EncodeManifest(ThreeRecords());
  backup.WriteRaw("Manifest.mbdb", bytes);

  std::string read;
  EXPECT_FALSE(ReadManifestFile(backup.folder().c_str(), bytes.size() - 1, read));
  EXPECT_TRUE(read.empty());
  ASSERT_TRUE(ReadManifestFile(backup.folder().c_str(), bytes.size(), read));
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(Mbdb::kMaxManifestBytes, 512ull << 20);
}

}  // namespace
}  // namespace kvib
