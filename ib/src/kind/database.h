// Reading a backed-up SQLite database as outside input: opened read-only on
// the very regular file that was checked, never writing to it or beside it,
// and queried with bounded work and bounded values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <sqlite3.h>

#include "util/utils.h"

namespace kvib {

// The `file:` URI that opens `path` read-only and immutable; every byte
// outside A-Z a-z 0-9 / . _ ~ - is written as %HH.
std::string SqliteReadOnlyUri(const std::string& path);

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

// Largest text or blob a query may produce or read.
constexpr int kMaxValueBytes = 64 << 20;

// Opens the database at `path` without ever writing to it or beside it (no
// journal, WAL or shared-memory file, nothing created for a missing file).
// Only a regular file is opened, never a link in its place, and SQLite is
// handed the descriptor that was checked, so the file cannot be swapped in
// between and the length of its path does not matter. The connection is for
// one thread at a time. Null when it cannot be opened.
SqliteDb OpenReadOnly(const std::string& path);

// How many virtual-machine steps one query may take on a database file of
// `fileBytes`: a fixed allowance and a share per byte, which any plan that is
// linear in the file stays far below.
uint64_t QueryStepBudget(uint64_t fileBytes);
// The file size that QueryStepBudget is given for `db`'s main database.
uint64_t DatabaseFileBytes(sqlite3* db);

// One result row, read by column position. A position past the row's end
// reads as an SQL NULL.
class Row {
 public:
  Row(int count, const char* const* values) : count_(count), values_(values) {}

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
  const char* const* values_;
};

// Called with each row; an exception it throws ends the query as failed.
using RowHandler = void (*)(void* context, const Row& row);

// Runs the statements of `sql` in turn and hands each row to `handler`,
// each column as its text (NULL for an SQL NULL). False when a statement
// fails, when it reads anything but the columns of ordinary tables (a view,
// a virtual table, a column computed on reading, or a missing table), or
// when the statements together take more than QueryStepBudget steps; rows
// handed over before the failure stay handed over.
bool RunQuery(sqlite3* db, const char* sql, RowHandler handler, void* context);

// RunQuery with `onRow(const Row&)` for each row.
template <typename OnRow>
bool RunQuery(sqlite3* db, const char* sql, OnRow&& onRow) {
  using Handler = std::remove_reference_t<OnRow>;
  auto handler = [](void* context, const Row& row) { (*static_cast<Handler*>(context))(row); };
  return RunQuery(db, sql, handler, const_cast<void*>(static_cast<const void*>(&onRow)));
}

}  // namespace kvib
