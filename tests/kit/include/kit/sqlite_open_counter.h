// Counts how often SQLite opens each database file, so that a test can prove
// that a reader did (or did not) read a database again.
#pragma once

#include <map>
#include <string>

namespace kit {

// For the object's life every connection that opens a database file is
// counted, by the name of the file it opened. One counter at a time.
class SqliteOpenCounter {
 public:
  SqliteOpenCounter();
  ~SqliteOpenCounter();
  SqliteOpenCounter(const SqliteOpenCounter&) = delete;
  SqliteOpenCounter& operator=(const SqliteOpenCounter&) = delete;

  // How often a connection has opened the database file of that name (the
  // last part of `path`) since the counter was made.
  int Opens(const std::string& path) const;

 private:
  std::map<std::string, int> opens_;  // by file name
};

}  // namespace kit
