// A counting wrapper around SQLite's default VFS.
#include "kit/sqlite_open_counter.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace kit {

namespace {

sqlite3_vfs* base = nullptr;
sqlite3_vfs counting;
std::map<std::string, int>* active = nullptr;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

int CountingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if (name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) != 0 && active != nullptr) ++(*active)[FileNameOf(name)];
  return base->xOpen(base, name, file, flags, outFlags);
}

}  // namespace

SqliteOpenCounter::SqliteOpenCounter() {
  if (active != nullptr) throw std::logic_error("only one SqliteOpenCounter at a time");
  base = sqlite3_vfs_find(nullptr);
  if (base == nullptr) throw std::runtime_error("SQLite has no default VFS");
  // The copy keeps the default VFS's own data, which its methods rely on.
  counting = *base;
  counting.zName = "kit-counting";
  counting.xOpen = CountingOpen;
  if (sqlite3_vfs_register(&counting, 1) != SQLITE_OK) throw std::runtime_error("cannot register the VFS");
  active = &opens_;
}

SqliteOpenCounter::~SqliteOpenCounter() {
  active = nullptr;
  sqlite3_vfs_unregister(&counting);
}

int SqliteOpenCounter::Opens(const std::string& path) const {
  const auto found = opens_.find(FileNameOf(path));
  return found == opens_.end() ? 0 : found->second;
}

}  // namespace kit
