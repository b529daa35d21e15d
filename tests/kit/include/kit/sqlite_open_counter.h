// Counts how often SQLite opens each database file, so that a test can prove
// that a reader did (or did not) read a database again.
#pragma once

#include <map>
#include <string>

namespace kit {

// For the object's life every connection that names no VFS goes through a
// counting wrapper of SQLite's default VFS. One counter at a time.
class SqliteOpenCounter {
 public:
  SqliteOpenCounter();
  ~SqliteOpenCounter();
  SqliteOpenCounter(const SqliteOpenCounter&) = delete;
  SqliteOpenCounter& operator=(const SqliteOpenCounter&) = delete;

  // How often the database file of that name (the last part of `path`) has
  // been opened as a main database since the counter was made.
  int Opens(const std::string& path) const;

 private:
  std::map<std::string, int> opens_;  // by file name
};

}  // namespace kit
