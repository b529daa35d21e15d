// The benchmarks' large backup, made small: every item its generator writes
// comes back through the shared library's service, and every media item
// finds its file, so the benchmark figures measure the whole work.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/large_backup.h"
#include "kit/plist_read.h"
#include "kv_ib.h"
#include "service_results.h"

namespace {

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

struct Results {
  explicit Results(DataRecoveryService& service, BackupEntry* entry) {
    for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) kinds[code] = service.QueryKind(entry, code);
  }
  ~Results() {
    for (plist_t result : kinds) plist_free(result);
  }
  Results(const Results&) = delete;
  Results& operator=(const Results&) = delete;

  plist_t kinds[KindPhotoStream + 1] = {};
};

// Every item has a backed-up file, and the file is there.
void ExpectEveryFile(plist_t media) {
  for (const auto& row : kit::DictRows(media)) {
    ASSERT_FALSE(row.at("path").empty());
    EXPECT_EQ(std::to_string(kit::ReadFile(row.at("path")).size()), row.at("size")) << row.at("path");
  }
}

// Items whose `key` is not empty.
size_t CountWith(plist_t array, const char* key) {
  size_t count = 0;
  for (const auto& row : kit::DictRows(array)) count += row.at(key).empty() ? 0 : 1;
  return count;
}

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
    EXPECT_EQ(Size(results.kinds[KindContact]), sizes.contacts);
    EXPECT_EQ(Size(results.kinds[KindCallHistory]), sizes.calls);
    // Most numbers belong to persons, so the readers look names up as on a device.
    EXPECT_GT(CountWith(results.kinds[KindCallHistory], "name"), sizes.calls / 2);
    EXPECT_EQ(Size(results.kinds[KindSms]), sizes.conversations);
    EXPECT_EQ(CountWith(results.kinds[KindSms], "another"), sizes.conversations);
    EXPECT_EQ(generated::MessageCount(results.kinds[KindSms]), sizes.messages);
    EXPECT_EQ(Size(results.kinds[KindNote]), sizes.notes);
    EXPECT_EQ(Size(results.kinds[KindSafari]), sizes.safariItems);
    EXPECT_EQ(Size(results.kinds[KindCalendar]) + Size(results.kinds[KindReminder]), sizes.calendarItems);
    EXPECT_GT(Size(results.kinds[KindReminder]), 0u);
    EXPECT_EQ(Size(results.kinds[KindVoiceMemo]), sizes.voiceMemos);
    EXPECT_EQ(Size(results.kinds[KindCameraRoll]), sizes.photos - sizes.photos / 5);
    EXPECT_EQ(Size(results.kinds[KindPhotoStream]), sizes.photos / 5);
    for (KindCode code : {KindVoiceMemo, KindCameraRoll, KindPhotoStream}) ExpectEveryFile(results.kinds[code]);
  }
  service->FreeBackups(list);
}

}  // namespace
