// SQLite fixture databases built from SQL text, left as one file on disk.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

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

// Moves the finished file into place, also across file systems.
void MoveInto(const std::string& from, const std::string& to) {
  const fs::path parent = fs::path(to).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::remove(from);
}

}  // namespace

void WriteSqlite(const std::string& path, const std::string& sql, Journal journal) {
  // SQLite's own VFS takes no path longer than 512 bytes, and tests put
  // databases deeper than that: each is built in a short folder and moved.
  const TempDir scratch("sqlite");
  const std::string built = scratch.path() + "/built.db";
  DbPtr db = OpenNew(built);
  if (journal == Journal::Wal) EnableWal(db.get(), path);
  Exec(db.get(), path, sql);
  CloseChecked(std::move(db), path);
  CheckAlone(built);
  MoveInto(built, path);
}

void DamagePageHolding(const std::string& path, const std::string& marker) {
  std::string bytes = ReadFile(path);
  const size_t at = bytes.find(marker);
  if (bytes.size() < 100 || at == std::string::npos) throw std::runtime_error(path + " does not hold " + marker);
  // The page size is stored big-endian at offset 16; 1 stands for 65536.
  const size_t stored = size_t(uint8_t(bytes[16])) << 8 | uint8_t(bytes[17]);
  const size_t pageSize = stored == 1 ? 65536 : stored;
  if (at < pageSize) throw std::runtime_error(path + ": the marker lies on the first page");
  // A b-tree page starts with its type; 0 is none of them.
  bytes[at / pageSize * pageSize] = '\0';
  WriteFile(path, bytes);
}

}  // namespace kit
