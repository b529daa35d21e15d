// Counting the connections SQLite opens, whatever VFS they go through: an
// automatic extension runs once in every connection that opens.
#include "kit/sqlite_open_counter.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace kit {

namespace {

std::map<std::string, int>* active = nullptr;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A database opened through a descriptor carries its /proc/self/fd name; the
// link names the file, and the descriptor is open while the connection opens.
std::string OpenedFile(const char* name) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(name, error);
  return error ? std::string(name) : target.string();
}

int CountConnection(sqlite3* db, char** /*error*/, const sqlite3_api_routines* /*api*/) {
  const char* name = sqlite3_db_filename(db, "main");
  if (active != nullptr && name != nullptr && *name != '\0') ++(*active)[FileNameOf(OpenedFile(name))];
  return SQLITE_OK;
}

void (*Entry())() { return reinterpret_cast<void (*)()>(CountConnection); }

}  // namespace

SqliteOpenCounter::SqliteOpenCounter() {
  if (active != nullptr) throw std::logic_error("only one SqliteOpenCounter at a time");
  if (sqlite3_auto_extension(Entry()) != SQLITE_OK) throw std::runtime_error("cannot register the counter");
  active = &opens_;
}

SqliteOpenCounter::~SqliteOpenCounter() {
  active = nullptr;
  sqlite3_cancel_auto_extension(Entry());
}

int SqliteOpenCounter::Opens(const std::string& path) const {
  const auto found = opens_.find(FileNameOf(path));
  return found == opens_.end() ? 0 : found->second;
}

}  // namespace kit
