// The frame shared by the readers of the data kinds: the base class, finding a
// reader's source file through the manifest, and running read-only queries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <plist/plist.h>
#include <sqlite3.h>

#include "kv_base.h"
#include "mbdb/mbdb.h"
#include "util/utils.h"

namespace kvib {

class Kind : public KvBase {
 public:
  // The reader's kind in the backup that `mbdb` indexes: a new plist array
  // that the caller frees with plist_free, or NULL where the reader says so.
  // `flag` selects between the two kinds of a reader that serves two.
  virtual plist_t GetData(Mbdb* mbdb, int flag) = 0;
};

// The first record, in manifest order, whose path equals `path` exactly; the
// domain is not compared. NULL when there is none.
const Mbdb::MBFileRecord* FindRecord(Mbdb* mbdb, const char* path);

// Where the backed-up file of `record` lies: the backup folder and its hashed name.
std::string FullPath(const Mbdb* mbdb, const Mbdb::MBFileRecord* record);

// FullPath of FindRecord, or empty when there is no such record.
std::string FindSourceFile(Mbdb* mbdb, const char* path);

// The `file:` URI that opens `path` read-only and immutable; every byte
// outside A-Z a-z 0-9 / . _ ~ - is written as %HH.
std::string SqliteReadOnlyUri(const std::string& path);

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

// Opens the database at `path` without ever writing to it or beside it (no
// journal, WAL or shared-memory file, nothing created for a missing file).
// Null when it cannot be opened.
SqliteDb OpenReadOnly(const std::string& path);

// The row callback of sqlite3_exec: context, column count, column texts
// (NULL for an SQL NULL), column names; returns 0 to go on.
using RowCallback = int (*)(void* context, int count, char** values, char** names);

// Runs `sql` with `callback` for each row; false when the statement fails
// (rows delivered before the failure stay delivered).
bool RunQuery(sqlite3* db, const char* sql, RowCallback callback, void* context);

// One result row, read by column position. A position past the row's end
// reads as an SQL NULL.
class Row {
 public:
  Row(int count, char** values) : count_(count), values_(values) {}

  // The column's text, or NULL for an SQL NULL.
  const char* Text(int column) const { return column < count_ ? values_[column] : nullptr; }
  // The text, or "" for NULL.
  std::string String(int column) const { return ToStdString(Text(column)); }
  // The column read as a number (ParseInteger); nullopt for NULL.
  std::optional<int64_t> Integer(int column) const { return ParseInteger(Text(column)); }
  // The column read as seconds since 2001 (FormatAppleTime); "" for NULL.
  std::string AppleTime(int column) const {
    const std::optional<int64_t> seconds = Integer(column);
    return seconds ? FormatAppleTime(*seconds) : std::string();
  }

 private:
  int count_;
  char** values_;
};

// Runs `sql` and calls `onRow(const Row&)` for each row. An exception thrown
// by `onRow` never crosses SQLite's C frames: it ends the query, which then
// counts as failed.
template <typename OnRow>
bool RunQuery(sqlite3* db, const char* sql, OnRow&& onRow) {
  using Handler = std::remove_reference_t<OnRow>;
  auto callback = [](void* context, int count, char** values, char**) -> int {
    try {
      (*static_cast<Handler*>(context))(Row(count, values));
      return 0;
    } catch (...) {
      return 1;
    }
  };
  return RunQuery(db, sql, callback, const_cast<void*>(static_cast<const void*>(&onRow)));
}

}  // namespace kvib
