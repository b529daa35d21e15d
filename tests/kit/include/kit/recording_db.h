// Fixture Recordings.db: the voice-memo database of a device, as far as the
// voice-memo reader looks into it, with rows made from plain values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the voice-memo database.
extern const char kRecordingsDomain[];
extern const char kRecordingsPath[];

// One memo; nullopt is an SQL NULL. The date is Apple seconds (since
// 2001-01-01 UTC) and the duration seconds, both stored as real numbers as
// the device stores them; the path is the device path of the audio file.
struct MemoRow {
  std::optional<double> date;
  std::optional<double> duration;
  std::optional<std::string> path;
  std::optional<std::string> label;
};

// SQL text that creates ZRECORDING and fills it in one transaction, for
// Backup::AddDatabase or WriteSqlite. Memo i gets Z_PK i+1.
std::string RecordingsDatabaseSql(const std::vector<MemoRow>& memos);

// The device path of the memo file `fileName`, for MemoRow::path.
std::string MemoDevicePath(const std::string& fileName);
// Adds the memo file `fileName` to `backup` where the device keeps it, the
// file that MemoDevicePath(fileName) names; returns the file's full path.
std::string AddMemoFile(Backup& backup, const std::string& fileName, const std::string& content);

}  // namespace kit
