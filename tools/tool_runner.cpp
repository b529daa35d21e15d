// Running a backup-writing tool: its argument, its checks and its report.
#include "tool_runner.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "kit/backup_kit.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Checks the command line, finds the backup root below the given folder, lets the caller's
// function fill it and reports the result. RunBackupTool turns arguments into exit codes and
// catches exceptions; Run does the work in between. Each folder is measured on disk after writing,
// so these totals do not depend on what the writer says.
void ReportFolder(const std::string& folder) {
  uintmax_t files = 0;
  uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    bytes += entry.file_size();
  }
  // Dividing by 1 << 20 gives MiB: 1572864 bytes print as 1.5.
  std::printf("%s/: %ju files, %.1f MiB\n", folder.c_str(), files, double(bytes) / (1 << 20));
}

int Run(const std::string& dir, const std::vector<std::string>& folders, const WriteBackups& write) {
  const std::string dataHome = kit::DataHomeOf(dir);
  const std::string root = kit::BackupRootOf(dataHome);
  // Every folder is checked before the first change on disk, so a refusal leaves nothing half
  // written.
  for (const std::string& folder : folders) {
    if (fs::exists(root + folder)) {
      std::fprintf(stderr, "%s%s already holds a backup; remove it or choose another folder\n", root.c_str(),
                   folder.c_str());
      return 1;
    }
  }
  fs::create_directories(root);
  for (const std::string& line : write(root)) std::printf("%s\n", line.c_str());
  // A listed folder that the writer did not create makes the directory iterator throw, which ends
  // the run with code 1.
  for (const std::string& folder : folders) ReportFolder(root + folder);
  std::printf("read it with XDG_DATA_HOME='%s'\n", dataHome.c_str());
  return 0;
}

void PrintUsage(FILE* to, const char* program) {
  std::fprintf(to, "usage: %s DIR\nwrites into %s; a DIR whose name begins with '-' is given as ./-name\n", program,
               kit::BackupRootOf("DIR").c_str());
}

}  // namespace

int RunBackupTool(int argc, char** argv, const std::vector<std::string>& folders, const WriteBackups& write) {
  const char* program = argc > 0 ? argv[0] : "tool";
  // With any other number of arguments this stays empty, so "--help extra" is a wrong call with
  // code 2, not a request for help.
  const char* argument = argc == 2 ? argv[1] : "";
  if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
    PrintUsage(stdout, program);
    return 0;
  }
  // An option that is not known must not become a folder's name.
  if (argc != 2 || *argument == '\0' || *argument == '-') {
    if (*argument == '-') std::fprintf(stderr, "%s: unknown option %s\n", program, argument);
    PrintUsage(stderr, program);
    return 2;
  }
  // Exceptions from the file system calls and from the writer both end here as a message and code
  // 1.
  try {
    return Run(argument, folders, write);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
}

}  // namespace tools
