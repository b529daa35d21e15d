// DomainIB over the real backup reader: the backups of a backup root as
// Devices, and a scan of synthetic backups delivered as ten kind events.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "domain/domain_ib.h"
#include "kit/backup_kit.h"
#include "kit/every_kind.h"
#include "apptest/scan_receiver.h"
#include "util/task_counter.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Runs the backup listing and the scan against synthetic backups written to a temporary root. Each
// test fills root_, lists it into devices_ and, where it needs records, calls Scan, which waits
// for the events and leaves the results in the device's kind_lists. The service is created before
// a test and freed after it.
class DomainIBTest : public testing::Test {
 protected:
  DomainIBTest() { DomainIB::CreateService(); }
  ~DomainIBTest() override {
    // The devices are released while the service that listed them still exists, so this must stay
    // ahead of FreeService.
    DomainIB::ReleaseBackups(devices_);
    DomainIB::FreeService();
  }

  // Scans `device` on a task thread until its ten lists have arrived.
  void Scan(Device& device) {
    TaskCounter tasks;
    ScanReceiver receiver(device, &tasks);
    // A failed ASSERT returns from Scan only, not from the test that called it. The tests
    // therefore check each list pointer again before they read through it.
    ASSERT_TRUE(StartScan(tasks, device, receiver));
    // The lists arrive as events, so the GUI thread has to pump its loop here; merely blocking
    // would keep them from being delivered.
    ASSERT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.Complete(); }));
    // Checks the order of arrival as well as completeness: the event ids must match kScanOrder one
    // by one.
    EXPECT_EQ(receiver.ids(), std::vector<int>(DomainIB::kScanOrder.begin(), DomainIB::kScanOrder.end()));
    EXPECT_EQ(tasks.Pending(), 0);
    tasks.Join();
  }

  // ListBackups takes no path, yet finds the backups added here. Being declared before devices_,
  // the root is also destroyed after it.
  kit::BackupRoot root_;
  DeviceList devices_;
};

TEST_F(DomainIBTest, ListsEachBackupFolderAsADevice) {
  kit::InfoPlist info;
  // The bytes E2 80 99 are the UTF-8 form of U+2019, which the wide-string comparison below
  // expects as a single character.
  info.deviceName = "Ann\xE2\x80\x99s phone";
  info.serialNumber = "C39XK0001";
  info.lastBackupUnix = 1300000000;
  // This folder is added first but expected second: the devices come in order of folder name, not
  // of creation.
  root_.AddBackup("b-second").WriteInfo(info, kit::PlistFormat::Binary);
  root_.AddBackup("a-first");  // no Info.plist

  devices_ = DomainIB::ListBackups();
  ASSERT_EQ(devices_.size(), 2u);
  // A backup without Info.plist is still listed, with its texts empty.
  const Device& bare = *devices_[0];
  EXPECT_TRUE(bare.name.empty());
  EXPECT_TRUE(bare.last_backup_date.empty());
  EXPECT_TRUE(bare.serial_number.empty());
  const Device& full = *devices_[1];
  EXPECT_EQ(full.name.ToStdWstring(), L"Ann\u2019s phone");
  EXPECT_EQ(full.serial_number, "C39XK0001");
  EXPECT_FALSE(full.last_backup_date.empty());
  for (const auto& device : devices_) {
    EXPECT_NE(device->entry, nullptr);
    // Listing reads no records. A null list means not scanned yet, while a scanned kind without
    // records has an empty list.
    for (const auto& list : device->kind_lists) EXPECT_EQ(list, nullptr);
  }
}

TEST_F(DomainIBTest, NoBackupsGiveNoDevices) {
  devices_ = DomainIB::ListBackups();
  EXPECT_TRUE(devices_.empty());
}

TEST_F(DomainIBTest, BackupWithoutManifestGivesTenEmptyLists) {
  root_.AddBackup("empty");
  devices_ = DomainIB::ListBackups();
  ASSERT_EQ(devices_.size(), 1u);
  Scan(*devices_[0]);
  for (const auto& list : devices_[0]->kind_lists) {
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
  }
}

TEST_F(DomainIBTest, ScanDeliversTheRecordsOfEveryKind) {
  kit::AddEveryKind(root_.AddBackup("full"));
  devices_ = DomainIB::ListBackups();
  ASSERT_EQ(devices_.size(), 1u);
  Device& device = *devices_[0];
  Scan(device);

  using Counts = kit::EveryKindCounts;
  // The array is indexed by KindCode in the loop below, so the counts must stand in the order of
  // the kind codes.
  const size_t expected[Device::kKindCount] = {Counts::kCalls,          Counts::kContacts,    Counts::kChats,
                                               Counts::kNotes,          Counts::kSafariItems, Counts::kCalendarItems,
                                               Counts::kReminders,      Counts::kVoiceMemos,  Counts::kCameraRoll,
                                               Counts::kPhotoStream};
  for (KindCode code = 0; code < Device::kKindCount; ++code) {
    ASSERT_NE(device.kind_lists[code], nullptr);
    EXPECT_EQ(device.kind_lists[code]->size(), expected[code]) << "kind " << code;
  }

  const KindList& notes = *device.kind_lists[KindNote];
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(RecordAt<Note>(notes, 0)->title, kit::kEveryKindNoteTitle);

  const KindList& contacts = *device.kind_lists[KindContact];
  // The contact is looked up by name, so the test does not depend on where the scan places it; the
  // loop stops at the first match.
  const Contact* ann = nullptr;
  for (size_t i = 0; i < contacts.size() && ann == nullptr; ++i) {
    if (RecordAt<Contact>(contacts, i)->name == kit::kEveryKindPersonName) ann = RecordAt<Contact>(contacts, i);
  }
  ASSERT_NE(ann, nullptr);
  const auto& properties = ann->properties;
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0].second, kit::kEveryKindPhone);

  const KindList& chats = *device.kind_lists[KindSms];
  ASSERT_FALSE(chats.empty());
  const Sms& chat = *RecordAt<Sms>(chats, 0);
  // The count is checked fatally, because the lines below index the first two messages.
  ASSERT_EQ(chat.messages.size(), size_t(Counts::kMessages));
  EXPECT_EQ(chat.messages[0]->type, 0u);
  EXPECT_NE(chat.messages[1]->type, 0u);
  EXPECT_EQ(chat.messages[1]->text, "On my way");

  const KindList& memos = *device.kind_lists[KindVoiceMemo];
  ASSERT_FALSE(memos.empty());
  EXPECT_EQ(RecordAt<VoiceMemos>(memos, 0)->size, "16.0 B");  // the memo's 16 bytes
}

}  // namespace
}  // namespace app
