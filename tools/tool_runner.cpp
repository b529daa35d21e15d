// Running a backup-writing tool: its argument, its checks and its report.
#include "tool_runner.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "kit/backup_kit.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

void ReportFolder(const std::string& folder) {
  uintmax_t files = 0;
  uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    bytes += entry.file_size();
  }
  std::printf("%s/: %ju files, %.1f MiB\n", folder.c_str(), files, double(bytes) / (1 << 20));
}

int Run(const std::string& dir, const std::vector<std::string>& folders, const WriteBackups& write) {
  const std::string dataHome = kit::DataHomeOf(dir);
  const std::string root = kit::BackupRootOf(dataHome);
  for (const std::string& folder : folders) {
    if (fs::exists(root + folder)) {
      std::fprintf(stderr, "%s%s already holds a backup; remove it or choose another folder\n", root.c_str(),
                   folder.c_str());
      return 1;
    }
  }
  fs::create_directories(root);
  for (const std::string& line : write(root)) std::printf("%s\n", line.c_str());
  for (const std::string& folder : folders) ReportFolder(root + folder);
  std::printf("read it with XDG_DATA_HOME='%s'\n", dataHome.c_str());
  return 0;
}

}  // namespace

int RunBackupTool(int argc, char** argv, const std::vector<std::string>& folders, const WriteBackups& write) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s DIR\nwrites into %s\n", argc > 0 ? argv[0] : "tool",
                 kit::BackupRootOf("DIR").c_str());
    return 2;
  }
  try {
    return Run(argv[1], folders, write);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}

}  // namespace tools
