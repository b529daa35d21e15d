// The readers' database access: the read-only open through the checked
// descriptor, and queries held to ordinary tables, bounded values and a step
// budget that grows with the database file.
#include "kind/database.h"

#include <set>
#include <vector>

#include "kind/descriptor_vfs.h"
#include "kvtool/kv_file.h"
#include "mbdb/mbdb.h"

namespace kvib {
namespace {

// Steps between two looks at the budget, and the budget's two parts. A
// linear plan over a sound file takes well under one step per byte.
constexpr int kStepsPerLook = 1000;
constexpr uint64_t kFixedSteps = uint64_t{1} << 20;
constexpr uint64_t kStepsPerFileByte = 16;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The tables a statement reads, as the authorizer reports them while it is
// prepared. Whatever is done on behalf of a view (or a trigger) is refused
// there and then, so that no view is ever expanded, however it nests.
class TableReads {
 public:
  explicit TableReads(sqlite3* db) : db_(db) { sqlite3_set_authorizer(db_, Authorize, this); }
  ~TableReads() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
  TableReads(const TableReads&) = delete;
  TableReads& operator=(const TableReads&) = delete;

  const std::set<std::string>& tables() const { return tables_; }

 private:
  static int Authorize(void* context, int action, const char* table, const char*, const char*, const char* view) {
    if (view != nullptr) return SQLITE_DENY;
    if (action == SQLITE_READ && table != nullptr) static_cast<TableReads*>(context)->tables_.insert(table);
    return SQLITE_OK;
  }

  sqlite3* db_;
  std::set<std::string> tables_;
};

// The first column of the first row of `sql` with `text` bound to ?1, or "".
std::string FirstText(sqlite3* db, const char* sql, const std::string& text) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return {};
  Statement statement(raw);
  if (sqlite3_bind_text(raw, 1, text.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK || sqlite3_step(raw) != SQLITE_ROW) {
    return {};
  }
  return ToStdString(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
}

// A table of the file itself (not a view or a virtual table) whose columns
// are all stored: a generated column that is computed on reading could cost
// any amount of work per row.
bool IsOrdinaryTable(sqlite3* db, const std::string& table) {
  return FirstText(db, "select type from pragma_table_list where schema = 'main' and name = ?1", table) == "table" &&
         FirstText(db, "select 1 from pragma_table_xinfo(?1, 'main') where hidden = 2", table).empty();
}

// Ends every statement of the connection once the budget is spent.
class StepBudget {
 public:
  StepBudget(sqlite3* db, uint64_t steps) : db_(db), looksLeft_(steps / kStepsPerLook) {
    sqlite3_progress_handler(db_, kStepsPerLook, Look, this);
  }
  ~StepBudget() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }
  StepBudget(const StepBudget&) = delete;
  StepBudget& operator=(const StepBudget&) = delete;

 private:
  static int Look(void* context) {
    uint64_t& left = static_cast<StepBudget*>(context)->looksLeft_;
    if (left == 0) return 1;
    --left;
    return 0;
  }

  sqlite3* db_;
  uint64_t looksLeft_;
};

// Steps through the rows of a prepared statement, handing each to `handler`.
bool HandRows(sqlite3_stmt* statement, RowHandler handler, void* context) {
  const int count = sqlite3_column_count(statement);
  std::vector<const char*> values(static_cast<size_t>(count));
  for (;;) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return false;
    for (int i = 0; i < count; ++i) {
      values[i] = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      // No text for a value that is not NULL: SQLite ran out of memory.
      if (values[i] == nullptr && sqlite3_column_type(statement, i) != SQLITE_NULL) return false;
    }
    handler(context, Row(count, values.data()));
  }
}

bool RunStatements(sqlite3* db, const char* sql, RowHandler handler, void* context) {
  for (const char* rest = sql; rest != nullptr && *rest != '\0';) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    std::set<std::string> tables;
    {
      TableReads reads(db);
      if (sqlite3_prepare_v2(db, rest, -1, &raw, &tail) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
      }
      tables = reads.tables();
    }
    Statement statement(raw);
    rest = tail;
    if (!statement) continue;  // only blanks or a comment
    for (const std::string& table : tables) {
      if (!IsOrdinaryTable(db, table)) return false;
    }
    if (!HandRows(raw, handler, context)) return false;
  }
  return true;
}

}  // namespace

std::string SqliteReadOnlyUri(const std::string& path) {
  std::string uri = "file:";
  uri.reserve(uri.size() + path.size() + 32);
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '_' || c == '~' || c == '-';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += NibbleToHex(c >> 4);
      uri += NibbleToHex(c);
    }
  }
  uri += "?mode=ro&immutable=1";
  return uri;
}

SqliteDb OpenReadOnly(const std::string& path) {
  if (path.empty()) return nullptr;
  const kvtool::UniqueFd file = kvtool::OpenRegularFile(path.c_str(), kvtool::Links::kRefuse);
  const char* vfs = DescriptorVfsName();
  if (!file || vfs == nullptr) return nullptr;
  sqlite3* db = nullptr;
  // SQLite opens its own descriptor of the file here; this one closes after.
  // A connection serves one reader on one thread, so it takes no mutex.
  const int rc = sqlite3_open_v2(SqliteReadOnlyUri(DescriptorPath(file.get())).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, vfs);
  SqliteDb owned(db);  // closes the handle that a failed open still hands out
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  return owned;
}

uint64_t QueryStepBudget(uint64_t fileBytes) { return kFixedSteps + kStepsPerFileByte * fileBytes; }

uint64_t DatabaseFileBytes(sqlite3* db) {
  sqlite3_file* file = nullptr;
  sqlite3_int64 size = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
      file->pMethods == nullptr || file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0) {
    return 0;
  }
  return static_cast<uint64_t>(size);
}

bool RunQuery(sqlite3* db, const char* sql, RowHandler handler, void* context) {
  const StepBudget budget(db, QueryStepBudget(DatabaseFileBytes(db)));
  try {
    return RunStatements(db, sql, handler, context);
  } catch (...) {
    return false;
  }
}

}  // namespace kvib
