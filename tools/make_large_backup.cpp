// make-large-backup DIR: the large backup that the benchmarks read.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/large_backup.h"
#include "tool_runner.h"

namespace {

// Writes one backup below the root it is given and returns a single report line with its contents
// and the time taken. RunBackupTool calls it after its checks and prints the line.
std::vector<std::string> Write(const std::string& root) {
  const auto start = std::chrono::steady_clock::now();
  // The default sizes drive the writing and also supply the reported counts; only the manifest
  // record count is read back from the backup.
  const kit::LargeBackupSizes sizes;
  kit::Backup backup(root + kit::kLargeBackupName);
  kit::WriteLargeBackup(backup, sizes);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  char seconds[32];
  // Seconds with one decimal: 12.34 becomes "12.3".
  std::snprintf(seconds, sizeof seconds, "%.1f", took.count());
  return {std::string("large backup ") + kit::kLargeBackupName + ": " + std::to_string(backup.records().size()) +
          " manifest records, " + std::to_string(sizes.contacts) + " contacts, " + std::to_string(sizes.calls) +
          " calls, " + std::to_string(sizes.messages) + " messages in " + std::to_string(sizes.conversations) +
          " conversations, " + std::to_string(sizes.notes) + " notes, " + std::to_string(sizes.calendarItems) +
          " calendar items, " + std::to_string(sizes.safariItems) + " Safari items, " +
          std::to_string(sizes.voiceMemos) + " voice memos, " + std::to_string(sizes.photos) + " photos, in " +
          seconds + " s"};
}

}  // namespace

// The name checked for an existing backup is the same constant that Write appends to the root, so
// the two must change together.
int main(int argc, char** argv) { return tools::RunBackupTool(argc, argv, {kit::kLargeBackupName}, Write); }
