// A large synthetic backup for the benchmarks: every data kind at the scale
// of a heavily used device, inside a manifest of realistic records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

struct LargeBackupSizes {
  size_t manifestRecords = 200000;  // the kinds' own files included
  size_t contacts = 10000;          // each with a mobile number, a home number and an address
  size_t calls = 100000;
  size_t messages = 300000;
  size_t conversations = 2000;
  size_t notes = 20000;
  size_t calendarItems = 20000;  // events, all-day events and reminders
  size_t safariItems = 20000;    // half bookmarks, half visited pages
  size_t voiceMemos = 5000;
  size_t photos = 50000;  // four in five in the camera roll, the rest in the photo stream
};

// The folder name that the large backup gets below a backup root.
extern const char kLargeBackupName[];

// Writes Info.plist, the kinds' databases and files, realistic records spread
// among them up to `sizes.manifestRecords`, and the manifest. No (domain,
// path) occurs twice, and no realistic record is taken for a kind's file.
void WriteLargeBackup(Backup& backup, const LargeBackupSizes& sizes = {});

// The texts that the large backup's messages are picked from (UTF-8).
std::vector<std::string> LargeMessagePhrases();

}  // namespace kit
