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

std::string Literal(int64_t number) { return SqlLiteral(std::optional<int64_t>(number)); }

std::string TitleValues(int64_t rowId, const std::optional<std::string>& title) {
  return SqlRow({Literal(rowId), SqlLiteral(title)});
}

std::string ItemValues(int64_t rowId, const CalendarItemRow& item) {
  return SqlRow({Literal(rowId), SqlLiteral(item.summary), SqlLiteral(item.locationId), SqlLiteral(item.description),
                 SqlLiteral(item.startDate), SqlLiteral(item.startTz), SqlLiteral(item.endDate),
                 SqlLiteral(item.allDay), SqlLiteral(item.calendarId), SqlLiteral(item.status), SqlLiteral(item.url)});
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
  std::string rows;
  AppendInserts(rows, "INSERT INTO Calendar (ROWID, title)", NumberedRows(calendars_, TitleValues));
  AppendInserts(rows, "INSERT INTO Location (ROWID, title)", NumberedRows(locations_, TitleValues));
  AppendInserts(rows,
                "INSERT INTO CalendarItem (ROWID, summary, location_id, description, start_date, start_tz, "
                "end_date, all_day, calendar_id, status, url)",
                NumberedRows(items_, ItemValues));
  return InTransaction(kSchema, rows);
}

std::string CalendarDb::AddTo(Backup& backup, Journal journal) const {
  return backup.AddDatabase(kCalendarDomain, kCalendarPath, Sql(), journal);
}

}  // namespace kit
