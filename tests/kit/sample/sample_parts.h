// The pieces of the full sample backup, one writer per group of kinds.
#pragma once

#include <cstdint>
#include <string>

#include "kit/backup_kit.h"
#include "kit/sample_backup.h"
#include "kit/sample_pictures.h"

namespace kit::sample {

// Apple seconds (since 2001-01-01 UTC) of a UTC date and time.
int64_t AppleTime(int year, int month, int day, int hour = 0, int minute = 0);
// The same as Unix seconds, as the call log keeps them.
int64_t UnixTime(int year, int month, int day, int hour = 0, int minute = 0);

// The address book, the call log and the conversations.
void AddPeople(Backup& backup, SampleCounts& counts);
// Notes, Safari bookmarks and history, and the calendar.
void AddDocuments(Backup& backup, SampleCounts& counts);
// Voice memos and photos with their files.
void AddMedia(Backup& backup, SampleCounts& counts);

}  // namespace kit::sample
