// The sample backups, written by the code of make-sample-backup, scanned
// whole through the shared library's service: every kind of the full backup
// comes back complete, the bare one gives nothing, and no byte changes.
#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/plist_write.h"
#include "kit/sample_backup.h"
#include "kv_ib.h"
#include "service_results.h"

namespace {

using generated::CountWith;
using generated::ExpectEveryFile;
using generated::MediaFiles;
using generated::MessageCount;
using generated::Size;

struct KindResult {
  KindCode code;
  int expected;  // items; -1 for a kind that must give NULL
};

// What a count alone would not show: the address book names the other
// parties, and the media files are there.
void CheckDetails(KindCode code, plist_t result, const kit::SampleCounts& counts) {
  switch (code) {
    case KindCallHistory:
      EXPECT_GT(CountWith(result, "name"), 0u);
      break;
    case KindSms:
      EXPECT_EQ(MessageCount(result), size_t(counts.messages));
      EXPECT_GT(CountWith(result, "another"), 0u);
      break;
    case KindVoiceMemo:
      ExpectEveryFile(result);
      break;
    case KindCameraRoll:
    case KindPhotoStream:
      ExpectEveryFile(result, MediaFiles::Pictures);
      break;
    default:
      break;
  }
}

void CheckFullBackup(DataRecoveryService& service, BackupEntry* entry, const kit::SampleCounts& counts) {
  EXPECT_STREQ(entry->deviceName, "Maya's Phone");
  EXPECT_STREQ(entry->lastBackupDate, "2014-09-14 19:42:00");
  const KindResult kinds[] = {
      {KindCallHistory, counts.calls},     {KindContact, counts.contacts},       {KindSms, counts.conversations},
      {KindNote, counts.notes},            {KindSafari, counts.safariItems},     {KindCalendar, counts.calendarItems},
      {KindReminder, counts.reminders},    {KindVoiceMemo, counts.voiceMemos},   {KindCameraRoll, counts.cameraRoll},
      {KindPhotoStream, counts.photoStream}};
  for (const KindResult& kind : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << kind.code);
    const kit::PlistPtr result(service.QueryKind(entry, kind.code));
    ASSERT_NE(result, nullptr);
    EXPECT_GT(kind.expected, 0);
    EXPECT_EQ(Size(result.get()), size_t(kind.expected));
    CheckDetails(kind.code, result.get(), counts);
  }
}

void CheckBareBackup(DataRecoveryService& service, BackupEntry* entry) {
  EXPECT_STREQ(entry->deviceName, "Leo's Tablet");
  // Without a manifest the kinds that always answer give empty arrays, the others NULL.
  const KindResult kinds[] = {{KindCallHistory, -1}, {KindContact, 0},     {KindSms, 0},          {KindNote, 0},
                              {KindSafari, 0},       {KindCalendar, -1},   {KindReminder, -1},    {KindVoiceMemo, -1},
                              {KindCameraRoll, -1},  {KindPhotoStream, -1}};
  for (const KindResult& kind : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << kind.code);
    const kit::PlistPtr result(service.QueryKind(entry, kind.code));
    if (kind.expected < 0) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(Size(result.get()), 0u);
    }
  }
}

TEST(SampleBackups, AFullScanGivesEveryKindAndLeavesTheTreeAsItWas) {
  kit::ScopedTimeZone zone("UTC0");
  kit::BackupRoot root;
  const kit::SampleCounts counts = kit::WriteSampleBackups(root.root());
  const std::string before = kit::TreeDigest(root.dataHome());
  generated::ServicePtr service(CreateDataRecoveryService());
  ASSERT_NE(service, nullptr);

  BackupEntry* list = service->ScanBackups();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->next, nullptr);
  ASSERT_EQ(list->next->next, nullptr);
  EXPECT_EQ(list->folder, root.root() + kit::kSampleFullBackup + "/");
  CheckFullBackup(*service, list, counts);
  CheckBareBackup(*service, list->next);
  service->FreeBackups(list);

  EXPECT_EQ(kit::TreeDigest(root.dataHome()), before);
}

}  // namespace
