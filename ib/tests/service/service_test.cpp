// The backup list as a whole: independent scans, each entry's manifest, and
// a full run over a backup that must leave every byte of it as it was.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"
#include "mbdb/mbdb.h"

namespace {

kit::InfoPlist InfoOf(const std::string& name) {
  kit::InfoPlist info;
  info.deviceName = name;
  info.serialNumber = "SN-" + name;
  info.lastBackupUnix = 1700000000;
  return info;
}

const kvib::Mbdb* ManifestOf(const BackupEntry* entry) { return reinterpret_cast<const kvib::Mbdb*>(entry->mbdb); }

TEST(ScanBackups, BuildsIndependentListsOnEveryCall) {
  kit::BackupRoot root;
  root.AddBackup("one").WriteInfo(InfoOf("one"));
  root.AddBackup("two").WriteInfo(InfoOf("two"));

  BackupEntry* first = kvib::ScanBackups();
  BackupEntry* second = kvib::ScanBackups();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first->next, nullptr);
  ASSERT_NE(second->next, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first->mbdb, second->mbdb);
  kvib::FreeBackups(first);

  // Still whole after the first list is gone (the sanitizer build sees any sharing).
  EXPECT_STREQ(second->deviceName, "one");
  EXPECT_STREQ(second->next->serialNumber, "SN-two");
  EXPECT_EQ(std::string(second->next->folder), root.root() + "two/");
  EXPECT_EQ(second->next->next, nullptr);
  kvib::FreeBackups(second);
}

TEST(ScanBackups, GivesEachEntryItsOwnManifest) {
  kit::BackupRoot root;
  kit::Backup& indexed = root.AddBackup("indexed");
  indexed.AddFile("HomeDomain", "Library/Notes/notes.txt", "hello");
  indexed.AddFile("MediaDomain", "Media/DCIM/100APPLE/IMG_0001.JPG", "jpeg");
  indexed.WriteManifest();
  root.AddBackup("unindexed");

  BackupEntry* list = kvib::ScanBackups();

  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->mbdb, nullptr);
  EXPECT_EQ(ManifestOf(list)->GetPath(), indexed.folder());
  EXPECT_EQ(ManifestOf(list)->GetRecords()->size(), 2u);
  // A backup without a manifest keeps its entry, with no records.
  ASSERT_NE(list->next, nullptr);
  ASSERT_NE(list->next->mbdb, nullptr);
  EXPECT_TRUE(ManifestOf(list->next)->GetRecords()->empty());
  kvib::FreeBackups(list);
}

TEST(QueryKind, GivesNullBeyondTheLastKind) {
  kit::BackupRoot root;
  root.AddBackup("b").WriteInfo(InfoOf("b"));
  BackupEntry* list = kvib::ScanBackups();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(kvib::QueryKind(list, 10), nullptr);
  EXPECT_EQ(kvib::QueryKind(list, UINT32_MAX), nullptr);
  kvib::FreeBackups(list);
}

TEST(ScanBackups, LeavesTheBackupTreeUntouched) {
  kit::BackupRoot root;
  kit::Backup& backup = root.AddBackup("device");
  backup.WriteInfo(InfoOf("device"), kit::PlistFormat::Binary);
  backup.AddDatabase("HomeDomain", "Library/SMS/sms.db",
                     "CREATE TABLE message (ROWID INTEGER PRIMARY KEY, text TEXT);"
                     "INSERT INTO message (text) VALUES ('hi');",
                     kit::Journal::Wal);
  backup.AddFile("HomeDomain", "Library/Preferences/com.example.plist", "bytes");
  backup.WriteManifest();
  const std::string before = kit::TreeDigest(root.dataHome());

  BackupEntry* list = kvib::ScanBackups();
  ASSERT_NE(list, nullptr);
  for (KindCode code = 0; code <= 10; ++code) {
    if (plist_t result = kvib::QueryKind(list, code)) plist_free(result);
  }
  kvib::FreeBackups(list);

  EXPECT_EQ(kit::TreeDigest(root.dataHome()), before);
}

}  // namespace
