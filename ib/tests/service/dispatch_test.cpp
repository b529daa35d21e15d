// Routing kind requests to the readers of an entry: which reader answers each
// code, with which flag, and what a backup without a manifest gives.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"
#include "kit/every_kind.h"
#include "kit/plist_read.h"
#include "kv_track.h"
#include "util/utils.h"

namespace {

using kvib::PlistPtr;

class Dispatch : public ::testing::Test {
 protected:
  void TearDown() override {
    if (list_ != nullptr) kvib::FreeBackups(list_);
  }

  BackupEntry* Scan() {
    list_ = kvib::ScanBackups();
    return list_;
  }

  kit::BackupRoot root_;
  BackupEntry* list_ = nullptr;
};

// -1 for NULL, else the number of items of the array.
int Count(BackupEntry* entry, KindCode code) {
  PlistPtr result(kvib::QueryKind(entry, code));
  if (!result) return -1;
  EXPECT_EQ(plist_get_node_type(result.get()), PLIST_ARRAY) << code;
  return static_cast<int>(plist_array_get_size(result.get()));
}

// Each kind of an AddEveryKind backup gives its items.
void ExpectEveryKind(BackupEntry* entry) {
  using C = kit::EveryKindCounts;
  const int expected[] = {C::kCalls,     C::kContacts,       C::kChats,     C::kNotes,
                          C::kSafariItems, C::kCalendarItems, C::kReminders, C::kVoiceMemos,
                          C::kCameraRoll,  C::kPhotoStream};
  for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) {
    EXPECT_EQ(Count(entry, code), expected[code]) << "kind " << code;
  }
}

TEST_F(Dispatch, EveryCodeReachesItsReader) {
  kit::AddEveryKind(root_.AddBackup("device"));
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);
  ExpectEveryKind(entry);
  EXPECT_EQ(kvib::QueryKind(entry, 10), nullptr);
}

TEST(DispatchBelowALongPath, EveryKindIsReadBelowADataFolderOf600Bytes) {
  // Longer than the 512 bytes that SQLite's own VFS takes in a path.
  kit::BackupRoot root(false, 600);
  kit::AddEveryKind(root.AddBackup("device"));
  BackupEntry* list = kvib::ScanBackups();
  ASSERT_NE(list, nullptr);
  ExpectEveryKind(list);
  kvib::FreeBackups(list);
}

TEST_F(Dispatch, TheTwoCodesOfOneReaderGiveTheirOwnGroup) {
  kit::AddEveryKind(root_.AddBackup("device"));
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);

  const auto calendar = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindCalendar)).get());
  const auto reminders = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindReminder)).get());
  ASSERT_EQ(calendar.size(), 1u);
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(calendar[0].at("title"), "Planning");
  EXPECT_EQ(reminders[0].at("title"), "Call the bank");

  const auto camera = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindCameraRoll)).get());
  const auto stream = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindPhotoStream)).get());
  ASSERT_EQ(camera.size(), 1u);
  ASSERT_EQ(stream.size(), 1u);
  EXPECT_EQ(camera[0].at("file_name"), "IMG_0001.JPG");
  EXPECT_EQ(stream[0].at("file_name"), "IMG_0002.JPG");
}

TEST_F(Dispatch, OneAddressBookServesCallsMessagesAndContacts) {
  kit::Backup& backup = root_.AddBackup("device");
  kit::AddEveryKind(backup);
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);

  const auto calls = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindCallHistory)).get());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].at("name"), kit::kEveryKindPersonName);

  // The call look-ups loaded the address book; the contacts come from that
  // same reader, so they survive the database's removal.
  ASSERT_EQ(std::remove((backup.folder() + kit::HashedName("HomeDomain", "Library/AddressBook/AddressBook.sqlitedb"))
                            .c_str()),
            0);
  EXPECT_EQ(Count(entry, KindContact), kit::EveryKindCounts::kContacts);
  const auto chats = kit::DictRows(PlistPtr(kvib::QueryKind(entry, KindSms)).get());
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].at("another"), kit::kEveryKindPersonName);
}

TEST_F(Dispatch, ABackupWithoutManifestGivesEachKindsEmptyResult) {
  root_.AddBackup("bare");
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);
  // NULL where a kind without items has no result, an empty array elsewhere.
  const int expected[] = {-1, 0, 0, 0, 0, -1, -1, -1, -1, -1};
  for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) {
    EXPECT_EQ(Count(entry, code), expected[code]) << "kind " << code;
  }
}

TEST_F(Dispatch, ReleasingTheListReleasesEveryItem) {
  kit::AddEveryKind(root_.AddBackup("device"));
  const long before = KvLeakCount();
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);
  for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) PlistPtr(kvib::QueryKind(entry, code));
  EXPECT_GT(KvLeakCount(), before);
  kvib::FreeBackups(list_);
  list_ = nullptr;
  EXPECT_EQ(KvLeakCount(), before);
}

TEST_F(Dispatch, AFullScanLeavesTheTreeUntouched) {
  kit::Backup& backup = root_.AddBackup("device");
  kit::AddEveryKind(backup);
  const std::string before = kit::TreeDigest(root_.dataHome());
  BackupEntry* entry = Scan();
  ASSERT_NE(entry, nullptr);
  for (KindCode code = 0; code <= 10; ++code) PlistPtr(kvib::QueryKind(entry, code));
  EXPECT_EQ(kit::TreeDigest(root_.dataHome()), before);
}

}  // namespace
