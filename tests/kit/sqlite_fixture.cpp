// SQLite fixture databases built from SQL text, left as one file on disk.
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <sqlite3.h>

#include "kit/backup_kit.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw std::runtime_error("WriteSqlite " + path + ": " + what);
}

DbPtr OpenNew(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  fs::remove(path);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbPtr db(raw);
  if (rc != SQLITE_OK) Fail(path, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  return db;
}

int KeepFirstValue(void* out, int columns, char** values, char** /*names*/) {
  if (columns > 0 && values[0] != nullptr) *static_cast<std::string*>(out) = values[0];
  return 0;
}

void Exec(sqlite3* db, const std::string& path, const std::string& sql, std::string* firstValue = nullptr) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), firstValue != nullptr ? KeepFirstValue : nullptr, firstValue, &message);
  std::unique_ptr<char, decltype(&sqlite3_free)> owned(message, &sqlite3_free);
  if (rc != SQLITE_OK) Fail(path, owned != nullptr ? owned.get() : sqlite3_errstr(rc));
}

void EnableWal(sqlite3* db, const std::string& path) {
  std::string mode;
  Exec(db, path, "PRAGMA journal_mode=WAL", &mode);
  if (mode != "wal") Fail(path, "journal mode is \"" + mode + "\", not wal");
}

void CloseChecked(DbPtr db, const std::string& path) {
  // The last close checkpoints a WAL database and removes its -wal and -shm.
  int rc = sqlite3_close(db.get());
  if (rc != SQLITE_OK) Fail(path, sqlite3_errmsg(db.get()));
  db.release();
}

void CheckAlone(const std::string& path) {
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (fs::exists(path + suffix)) Fail(path, std::string("a ") + suffix + " file remains beside it");
  }
}

}  // namespace

void WriteSqlite(const std::string& path, const std::string& sql, Journal journal) {
  DbPtr db = OpenNew(path);
  if (journal == Journal::Wal) EnableWal(db.get(), path);
  Exec(db.get(), path, sql);
  CloseChecked(std::move(db), path);
  CheckAlone(path);
}

}  // namespace kit
