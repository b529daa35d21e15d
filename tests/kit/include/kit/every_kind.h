// A small backup holding items of every data kind, for tests that go through
// the whole service or the program's scan.
#pragma once

#include "kit/backup_kit.h"

namespace kit {

// What AddEveryKind puts into a backup, kind by kind.
struct EveryKindCounts {
  static constexpr int kCalls = 2;
  static constexpr int kContacts = 2;
  static constexpr int kChats = 1;
  static constexpr int kMessages = 2;
  static constexpr int kNotes = 1;
  static constexpr int kSafariItems = 2;  // one bookmark, one visited page
  static constexpr int kCalendarItems = 1;
  static constexpr int kReminders = 1;
  static constexpr int kVoiceMemos = 1;
  static constexpr int kCameraRoll = 1;
  static constexpr int kPhotoStream = 1;
};

// The name, number and texts the items carry, for exact checks.
extern const char kEveryKindPersonName[];   // "Ann Lee", who owns kEveryKindPhone
extern const char kEveryKindPhone[];        // a nameless call and the chat use it
extern const char kEveryKindNoteTitle[];

// Adds the ten kinds' databases and files to `backup` and writes its manifest.
void AddEveryKind(Backup& backup);

}  // namespace kit
