// The sample backups, written by the code of make-sample-backup, scanned
// whole through the shared library's service: every kind of the full backup
// comes back complete, the bare one gives nothing, and no byte changes.
#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/plist_read.h"
#include "kit/sample_backup.h"
#include "kv_ib.h"
#include "service_results.h"

namespace {

using generated::MessageCount;
using generated::Size;

struct KindResult {
  KindCode code;
  int expected;  // items; -1 for a kind that must give NULL
};

// Whether some item of `array` has a non-empty `key`.
bool SomeHas(plist_t array, const char* key) {
  for (const auto& row : kit::DictRows(array)) {
    if (!row.at(key).empty()) return true;
  }
  return false;
}

// Every media item points to a file of its size; pictures are real JPEG or PNG files.
void ExpectFiles(plist_t array, bool pictures) {
  for (const auto& row : kit::DictRows(array)) {
    const std::string bytes = kit::ReadFile(row.at("path"));
    EXPECT_EQ(std::to_string(bytes.size()), row.at("size")) << row.at("path");
    if (!pictures) continue;
    const bool jpeg = bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
    const bool png = bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0;
    EXPECT_TRUE(jpeg || png) << row.at("file_name");
  }
}

// What a count alone would not show: the address book names the other
// parties, and the media files are there.
void CheckDetails(KindCode code, plist_t result, const kit::SampleCounts& counts) {
  switch (code) {
    case KindCallHistory:
      EXPECT_TRUE(SomeHas(result, "name"));
      break;
    case KindSms:
      EXPECT_EQ(MessageCount(result), size_t(counts.messages));
      EXPECT_TRUE(SomeHas(result, "another"));
      break;
    case KindVoiceMemo:
      ExpectFiles(result, false);
      break;
    case KindCameraRoll:
    case KindPhotoStream:
      ExpectFiles(result, true);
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
    plist_t result = service.QueryKind(entry, kind.code);
    ASSERT_NE(result, nullptr);
    EXPECT_GT(kind.expected, 0);
    EXPECT_EQ(Size(result), size_t(kind.expected));
    CheckDetails(kind.code, result, counts);
    plist_free(result);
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
    plist_t result = service.QueryKind(entry, kind.code);
    if (kind.expected < 0) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(Size(result), 0u);
    }
    plist_free(result);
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
