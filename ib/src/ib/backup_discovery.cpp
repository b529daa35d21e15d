// Where the device backups of the current user lie, and which folders there are backups.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ib/ib_info.h"

namespace kvib {
namespace {

const char kBackupSubPath[] = "/Apple Computer/MobileSync/Backup/";

// A set but empty variable counts as unset, as the XDG rules say.
const char* NonEmptyEnv(const char* name) {
  const char* value = getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string UserDataHome() {
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return xdg;
  if (const char* home = NonEmptyEnv("HOME")) return std::string(home) + "/.local/share";
  return {};
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, DirCloser>;

bool IsDotEntry(const char* name) { return strcmp(name, ".") == 0 || strcmp(name, "..") == 0; }

// stat, not the entry's own type, so that a link to a folder counts as one.
bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string GetBackupRootPath() {
  std::string home = UserDataHome();
  if (home.empty()) return {};
  return home + kBackupSubPath;
}

std::vector<std::string> ListBackupFolders(const std::string& root) {
  std::vector<std::string> names;
  DirPtr dir(opendir(root.c_str()));
  if (!dir) return names;
  while (const dirent* entry = readdir(dir.get())) {
    if (IsDotEntry(entry->d_name)) continue;
    if (IsDirectory(root + entry->d_name)) names.emplace_back(entry->d_name);
  }
  // The listing's own order depends on the file system; byte order is stable.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return strcmp(a.c_str(), b.c_str()) < 0; });
  std::vector<std::string> folders;
  folders.reserve(names.size());
  for (const std::string& name : names) folders.push_back(root + name + "/");
  return folders;
}

}  // namespace kvib
