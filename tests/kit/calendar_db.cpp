// The calendar database of a synthetic backup, as the device lays it out.
#include "kit/calendar_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kCalendarDomain[] = "HomeDomain";
const char kCalendarPath[] = "Library/Calendar/Calendar.sqlitedb";

namespace {

// The tables as far as the reader uses them, with a few further columns of
// the device's own so that a real-looking row is read.
const char kSchema[] =
    "CREATE TABLE Calendar (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, flags INTEGER, "
    "color TEXT, type TEXT);\n"
    "CREATE TABLE Location (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, address TEXT, "
    "latitude REAL, longitude REAL);\n"
    "CREATE TABLE CalendarItem (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, summary TEXT, "
    "location_id INTEGER, description TEXT, start_date REAL, start_tz TEXT, end_date REAL, "
    "all_day INTEGER, calendar_id INTEGER, orig_item_id INTEGER, status INTEGER, availability "
    "INTEGER, url TEXT, last_modified REAL, UUID TEXT);\n";

// Rows per INSERT statement, so that large fixtures stay within SQLite's limits.
constexpr size_t kRowsPerInsert = 500;

std::string TitleValues(int64_t rowId, const std::optional<std::string>& title) {
  return "(" + std::to_string(rowId) + "," + SqlLiteral(title) + ")";
}

std::string ItemValues(int64_t rowId, const CalendarItemRow& item) {
  return "(" + std::to_string(rowId) + "," + SqlLiteral(item.summary) + "," + SqlLiteral(item.locationId) + "," +
         SqlLiteral(item.description) + "," + SqlLiteral(item.startDate) + "," + SqlLiteral(item.startTz) + "," +
         SqlLiteral(item.endDate) + "," + SqlLiteral(item.allDay) + "," + SqlLiteral(item.calendarId) + "," +
         SqlLiteral(item.status) + "," + SqlLiteral(item.url) + ")";
}

// Appends the rows as multi-row INSERTs; `values(rowId, row)` gives one row's
// parenthesised values, ROWIDs counting from 1.
template <typename Rows, typename Values>
void AppendInserts(std::string& sql, const char* head, const Rows& rows, Values&& values) {
  for (size_t i = 0; i < rows.size(); ++i) {
    sql += i % kRowsPerInsert == 0 ? head : ",\n";
    sql += values(static_cast<int64_t>(i) + 1, rows[i]);
    if ((i + 1) % kRowsPerInsert == 0 || i + 1 == rows.size()) sql += ";\n";
  }
}

}  // namespace

int64_t CalendarDb::AddCalendar(const std::optional<std::string>& title) {
  calendars_.push_back(title);
  return static_cast<int64_t>(calendars_.size());
}

int64_t CalendarDb::AddLocation(const std::optional<std::string>& title) {
  locations_.push_back(title);
  return static_cast<int64_t>(locations_.size());
}

int64_t CalendarDb::AddItem(const CalendarItemRow& item) {
  items_.push_back(item);
  return static_cast<int64_t>(items_.size());
}

std::string CalendarDb::Sql() const {
  std::string sql = kSchema;
  sql.reserve(sql.size() + 64 * (calendars_.size() + locations_.size()) + 160 * items_.size());
  sql += "BEGIN;\n";
  AppendInserts(sql, "INSERT INTO Calendar (ROWID, title) VALUES\n", calendars_, TitleValues);
  AppendInserts(sql, "INSERT INTO Location (ROWID, title) VALUES\n", locations_, TitleValues);
  AppendInserts(sql,
                "INSERT INTO CalendarItem (ROWID, summary, location_id, description, start_date, start_tz, "
                "end_date, all_day, calendar_id, status, url) VALUES\n",
                items_, ItemValues);
  sql += "COMMIT;\n";
  return sql;
}

std::string CalendarDb::AddTo(Backup& backup, Journal journal) const {
  return backup.AddDatabase(kCalendarDomain, kCalendarPath, Sql(), journal);
}

}  // namespace kit
