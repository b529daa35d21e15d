// The benchmarks' large backup, made small: every item its generator writes
// comes back through the shared library's service, and every media item
// finds its file, so the benchmark figures measure the whole work.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/large_backup.h"
#include "kit/plist_write.h"
#include "kv_ib.h"
#include "service_results.h"

namespace {

using generated::CountWith;
using generated::ExpectEveryFile;
using generated::Size;

// Counts that no two kinds share, so that a count that lands in the wrong
// kind shows; the manifest is mostly realistic records.
kit::LargeBackupSizes SmallSizes() {
  kit::LargeBackupSizes sizes;
  sizes.manifestRecords = 3000;
  sizes.contacts = 60;
  sizes.calls = 310;
  sizes.messages = 620;
  sizes.conversations = 25;
  sizes.notes = 41;
  sizes.calendarItems = 80;
  sizes.safariItems = 46;
  sizes.voiceMemos = 33;
  sizes.photos = 95;
  return sizes;
}

// The result of every kind, freed with the object.
class Results {
 public:
  Results(DataRecoveryService& service, BackupEntry* entry) {
    for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) {
      kinds_[code].reset(service.QueryKind(entry, code));
    }
  }

  plist_t operator[](KindCode code) const { return kinds_[code].get(); }

 private:
  kit::PlistPtr kinds_[KindPhotoStream + 1];
};

TEST(LargeBackup, EveryItemWrittenComesBackWithItsFile) {
  const kit::LargeBackupSizes sizes = SmallSizes();
  kit::BackupRoot root;
  kit::Backup& backup = root.AddBackup(kit::kLargeBackupName);
  kit::WriteLargeBackup(backup, sizes);
  EXPECT_EQ(backup.records().size(), sizes.manifestRecords);

  generated::ServicePtr service(CreateDataRecoveryService());
  BackupEntry* list = service->ScanBackups();
  ASSERT_NE(list, nullptr);
  {
    const Results results(*service, list);
    EXPECT_EQ(Size(results[KindContact]), sizes.contacts);
    EXPECT_EQ(Size(results[KindCallHistory]), sizes.calls);
    // Most numbers belong to persons, so the readers look names up as on a device.
    EXPECT_GT(CountWith(results[KindCallHistory], "name"), sizes.calls / 2);
    EXPECT_EQ(Size(results[KindSms]), sizes.conversations);
    EXPECT_EQ(CountWith(results[KindSms], "another"), sizes.conversations);
    EXPECT_EQ(generated::MessageCount(results[KindSms]), sizes.messages);
    EXPECT_EQ(Size(results[KindNote]), sizes.notes);
    EXPECT_EQ(Size(results[KindSafari]), sizes.safariItems);
    EXPECT_EQ(Size(results[KindCalendar]) + Size(results[KindReminder]), sizes.calendarItems);
    EXPECT_GT(Size(results[KindReminder]), 0u);
    EXPECT_EQ(Size(results[KindVoiceMemo]), sizes.voiceMemos);
    EXPECT_EQ(Size(results[KindCameraRoll]), sizes.photos - sizes.photos / 5);
    EXPECT_EQ(Size(results[KindPhotoStream]), sizes.photos / 5);
    for (KindCode code : {KindVoiceMemo, KindCameraRoll, KindPhotoStream}) ExpectEveryFile(results[code]);
  }
  service->FreeBackups(list);
}

}  // namespace
