// Builder of a device's calendar database (Calendar.sqlitedb): its calendars,
// locations and items, as SQL text for Backup::AddDatabase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the calendar database.
extern const char kCalendarDomain[];
extern const char kCalendarPath[];

// One row of CalendarItem; an unset value is written as NULL.
struct CalendarItemRow {
  std::optional<std::string> summary;
  std::optional<int64_t> locationId;
  std::optional<std::string> description;
  std::optional<double> startDate;     // seconds since 2001-01-01 00:00:00 UTC
  std::optional<std::string> startTz;  // "_float" for all-day items
  std::optional<double> endDate;
  std::optional<std::string> allDay;  // written as text; the column's affinity makes "1" a number
  std::optional<int64_t> calendarId;
  std::optional<std::string> status;
  std::optional<std::string> url;
};

class CalendarDb {
 public:
  // Adds a row and returns its ROWID (1, 2, ... per table).
  int64_t AddCalendar(const std::optional<std::string>& title);
  int64_t AddLocation(const std::optional<std::string>& title);
  int64_t AddItem(const CalendarItemRow& item);

  // The schema and every row, inserted in one transaction.
  std::string Sql() const;

  // Adds the database to `backup` under kCalendarDomain and kCalendarPath;
  // returns the file's full path.
  std::string AddTo(Backup& backup, Journal journal = Journal::Rollback) const;

 private:
  std::vector<std::optional<std::string>> calendars_;
  std::vector<std::optional<std::string>> locations_;
  std::vector<CalendarItemRow> items_;
};

}  // namespace kit
