// make-sample-backup DIR: two backups of made-up people to try the program on.
#include <string>
#include <vector>

#include "kit/sample_backup.h"
#include "tool_runner.h"

namespace {

// Has the kit write both sample backups in one call and turns the counts it returns into report
// lines. RunBackupTool supplies the root and prints the lines after everything is written.
std::vector<std::string> Write(const std::string& root) {
  const kit::SampleCounts counts = kit::WriteSampleBackups(root);
  // One element for each backup, since each is printed as a line of its own; the counts describe
  // the full backup only.
  return {
      std::string("full backup ") + kit::kSampleFullBackup + ": " + std::to_string(counts.contacts) + " contacts, " +
          std::to_string(counts.calls) + " calls, " + std::to_string(counts.conversations) + " conversations with " +
          std::to_string(counts.messages) + " messages, " + std::to_string(counts.notes) + " notes, " +
          std::to_string(counts.safariItems) + " Safari items, " + std::to_string(counts.calendarItems) +
          " calendar events, " + std::to_string(counts.reminders) + " reminders, " + std::to_string(counts.voiceMemos) +
          " voice memos, " + std::to_string(counts.cameraRoll) + " camera-roll and " +
          std::to_string(counts.photoStream) + " photo-stream pictures",
      std::string("bare backup ") + kit::kSampleBareBackup + ": Info.plist only, no manifest",
  };
}

}  // namespace

// Both names are listed, so finding either folder stops the run before Write is called.
int main(int argc, char** argv) {
  return tools::RunBackupTool(argc, argv, {kit::kSampleFullBackup, kit::kSampleBareBackup}, Write);
}
