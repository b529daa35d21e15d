// Two plausible backups of made-up people: the data a new user tries the
// program on, and what the whole-scan check reads.
#pragma once

#include <string>

namespace kit {

// The backups' folder names below the backup root.
extern const char kSampleFullBackup[];  // every data kind filled
extern const char kSampleBareBackup[];  // Info.plist only, no manifest

// What the full backup holds, item by item as the reader gives them back.
struct SampleCounts {
  int contacts = 0;
  int calls = 0;
  int conversations = 0;
  int messages = 0;
  int notes = 0;
  int safariItems = 0;    // bookmarks and visited pages
  int calendarItems = 0;  // zoned and all-day events
  int reminders = 0;
  int voiceMemos = 0;
  int cameraRoll = 0;
  int photoStream = 0;
};

// Writes both backups below `root`, a backup root ending with '/', where
// neither folder may exist yet. Throws on any failure to write.
SampleCounts WriteSampleBackups(const std::string& root);

}  // namespace kit
