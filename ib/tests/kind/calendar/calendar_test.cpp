// The calendar and reminders reader: grouping by calendar title, date texts
// in and out of floating time, flags, the cache and the untouched backup.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kind/calendar/calendar.h"
#include "kit/backup_kit.h"
#include "kit/calendar_db.h"
#include "kit/plist_read.h"

namespace kvib {
namespace {

constexpr int kCalendars = 1;  // the flag of the ordinary calendars
constexpr int kReminders = 0;  // the flag of the special calendars

// 2024-05-05 00:00:00 UTC in seconds since 2001-01-01 UTC.
constexpr double k20240505 = 736560000;

using Rows = std::vector<std::map<std::string, std::string>>;

// One backup in its own data folder with its own reader, so that each case of
// a table starts from nothing.
class CalendarBackup {
 public:
  kit::Backup& backup() { return backup_; }
  const std::string& home() const { return root_.dataHome(); }

  void Load() {
    backup_.WriteManifest();
    ASSERT_TRUE(mbdb_.Load(backup_.folder().c_str()));
  }

  PlistPtr Get(int flag) { return PlistPtr(calendar_.GetData(&mbdb_, flag)); }
  std::string Text(int flag) { return kit::PlistText(Get(flag).get()); }
  Rows RowsOf(int flag) { return kit::DictRows(Get(flag).get()); }

 private:
  kit::BackupRoot root_;
  kit::Backup& backup_ = root_.AddBackup("f0e1d2c3");
  Mbdb mbdb_;
  Calendar calendar_;
};

// The backup of `db`, loaded.
std::unique_ptr<CalendarBackup> BackupOf(const kit::CalendarDb& db, kit::Journal journal = kit::Journal::Rollback) {
  auto backup = std::make_unique<CalendarBackup>();
  db.AddTo(backup->backup(), journal);
  backup->Load();
  return backup;
}

TEST(CalendarKind, ReadsEveryFieldInKeyOrderWithZonedTimesInLocalTime) {
  kit::ScopedTimeZone zone("JST-9");
  kit::CalendarDb db;
  const int64_t work = db.AddCalendar("Work");
  db.AddLocation("Lobby");
  const int64_t room = db.AddLocation("Bob's room");
  kit::CalendarItemRow item;
  item.summary = "Review";
  item.locationId = room;
  item.description = "Bring \xFF notes";  // passed through byte for byte
  item.startDate = k20240505 + 0.75;      // the fraction is cut
  item.startTz = "Asia/Tokyo";
  item.endDate = k20240505 + 5400;
  item.allDay = "0";
  item.calendarId = work;
  item.status = "1";
  item.url = "https://example.com/r?a=1";
  db.AddItem(item);
  auto backup = BackupOf(db);

  EXPECT_EQ(backup->Text(kCalendars),
            "[{\"title\":\"Review\",\"type\":1,\"location\":\"Bob's room\",\"description\":\"Bring \xFF notes\","
            "\"url\":\"https://example.com/r?a=1\",\"start_date\":\"2024-05-05 09:00:00\","
            "\"end_date\":\"2024-05-05 10:30:00\",\"area\":\"Asia/Tokyo\",\"all_day\":\"NO\","
            "\"status\":\"Completed\"}]");
  EXPECT_EQ(backup->Text(kReminders), "[]");
}

TEST(CalendarKind, GroupsItemsByTheExactTitleOfTheirCalendar) {
  struct Case {
    const char* summary;
    std::optional<std::string> calendar;  // nullopt: the calendar row has a NULL title
    bool special;
  } cases[] = {
      {"birthday", "Birthdays", true},
      {"facebook", "Facebook Birthdays", true},
      {"task", "DEFAULT_TASK_CALENDAR_NAME", true},
      {"reminder", "Reminders", true},
      {"lower case", "reminders", false},
      {"padded", "Reminders ", false},
      {"ordinary", "Home", false},
      {"empty title", "", false},
      {"null title", std::nullopt, false},
  };
  kit::CalendarDb db;
  std::vector<std::string> reminders, calendars;
  for (const Case& c : cases) {
    kit::CalendarItemRow item;
    item.summary = c.summary;
    item.calendarId = db.AddCalendar(c.calendar);
    db.AddItem(item);
    (c.special ? reminders : calendars).push_back(c.summary);
  }
  kit::CalendarItemRow orphan;
  orphan.summary = "no calendar";
  db.AddItem(orphan);
  orphan.summary = "gone calendar";
  orphan.calendarId = 999;
  db.AddItem(orphan);
  calendars.insert(calendars.end(), {"no calendar", "gone calendar"});
  auto backup = BackupOf(db);

  for (const auto& [flag, expected] : {std::pair{kReminders, reminders}, std::pair{kCalendars, calendars}}) {
    std::vector<std::string> titles;
    for (const auto& row : backup->RowsOf(flag)) {
      titles.push_back(row.at("title"));
      EXPECT_EQ(row.at("type"), std::to_string(flag)) << row.at("title");
    }
    EXPECT_EQ(titles, expected) << "flag " << flag;
  }
}

TEST(CalendarKind, GivesAnEmptyArrayForTheGroupWithoutItems) {
  for (const bool special : {false, true}) {
    kit::CalendarDb db;
    kit::CalendarItemRow item;
    item.summary = "only";
    item.calendarId = db.AddCalendar(special ? "Birthdays" : "Work");
    db.AddItem(item);
    auto backup = BackupOf(db);
    const int own = special ? kReminders : kCalendars;
    EXPECT_EQ(backup->RowsOf(own).size(), 1u) << special;
    EXPECT_EQ(backup->Text(1 - own), "[]") << special;
  }
}

TEST(CalendarKind, GivesNullForBothGroupsWhenNoItemCanBeRead) {
  // Older or damaged schemas: one item row, but a table or column that the query names is missing.
  auto withItems = [](const char* urlColumn) {
    return std::string(
               "CREATE TABLE Calendar (ROWID INTEGER PRIMARY KEY, title TEXT);"
               "CREATE TABLE CalendarItem (ROWID INTEGER PRIMARY KEY, summary TEXT, location_id INTEGER,"
               " description TEXT, start_date REAL, start_tz TEXT, end_date REAL, all_day INTEGER,"
               " calendar_id INTEGER, status INTEGER") +
           urlColumn + "); INSERT INTO CalendarItem (ROWID, summary) VALUES (1, 'x');";
  };
  const std::string location = "CREATE TABLE Location (ROWID INTEGER PRIMARY KEY, title TEXT);";
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> setUp;
  } cases[] = {
      {"no record", [](kit::Backup& b) { b.AddFile("HomeDomain", "Library/Calendar/Other.sqlitedb", "x"); }},
      {"record without file",
       [](kit::Backup& b) {
         kit::ManifestRecord record;
         record.domain = kit::kCalendarDomain;
         record.path = kit::kCalendarPath;
         b.AddRecord(record);
       }},
      {"not SQLite", [](kit::Backup& b) { b.AddFile(kit::kCalendarDomain, kit::kCalendarPath, "not a database"); }},
      {"no Location table",
       [&](kit::Backup& b) { b.AddDatabase(kit::kCalendarDomain, kit::kCalendarPath, withItems(", url TEXT")); }},
      {"no url column",
       [&](kit::Backup& b) { b.AddDatabase(kit::kCalendarDomain, kit::kCalendarPath, withItems("") + location); }},
      {"no items", [](kit::Backup& b) { kit::CalendarDb().AddTo(b); }},
  };
  for (const Case& c : cases) {
    CalendarBackup backup;
    c.setUp(backup.backup());
    backup.Load();
    EXPECT_EQ(backup.Get(kCalendars), nullptr) << c.name;
    EXPECT_EQ(backup.Get(kReminders), nullptr) << c.name;
  }
}

TEST(CalendarKind, FloatingItemsKeepTheirWallClockInEveryZone) {
  kit::CalendarDb db;
  const int64_t birthdays = db.AddCalendar("Birthdays");
  kit::CalendarItemRow floating;
  floating.summary = "floating";
  floating.startTz = "_float";
  floating.startDate = k20240505;
  floating.endDate = k20240505 + 86400;
  floating.allDay = "1";
  floating.calendarId = birthdays;
  db.AddItem(floating);
  kit::CalendarItemRow zoned = floating;
  zoned.summary = "zoned";
  zoned.startTz = "UTC";
  db.AddItem(zoned);

  struct Case {
    const char* zone;
    std::vector<std::string> expected;  // floating start, end; zoned start, end
  } cases[] = {
      {"JST-9", {"2024-05-05 00:00:00", "2024-05-06 00:00:00", "2024-05-05 09:00:00", "2024-05-06 09:00:00"}},
      {"PST8PDT,M3.2.0,M11.1.0",
       {"2024-05-05 00:00:00", "2024-05-06 00:00:00", "2024-05-04 17:00:00", "2024-05-05 17:00:00"}},
  };
  for (const Case& c : cases) {
    kit::ScopedTimeZone zone(c.zone);
    auto backup = BackupOf(db);
    std::vector<std::string> dates;
    for (const auto& row : backup->RowsOf(kReminders))
      dates.insert(dates.end(), {row.at("start_date"), row.at("end_date")});
    EXPECT_EQ(dates, c.expected) << c.zone;
  }
}

TEST(CalendarKind, NullColumnsGiveEmptyTexts) {
  kit::ScopedTimeZone zone("JST-9");
  struct Case {
    const char* name;
    std::optional<double> start, end;
    std::optional<std::string> zone;
    const char* startText;
    const char* endText;
  } cases[] = {
      {"no start", std::nullopt, k20240505, "Asia/Tokyo", "", "2024-05-05 09:00:00"},
      {"no end", k20240505, std::nullopt, "Asia/Tokyo", "2024-05-05 09:00:00", ""},
      {"floating without dates", std::nullopt, std::nullopt, "_float", "", ""},
      {"no zone", k20240505, k20240505, std::nullopt, "2024-05-05 09:00:00", "2024-05-05 09:00:00"},
  };
  kit::CalendarDb db;
  db.AddItem({});  // every column NULL
  for (const Case& c : cases) {
    kit::CalendarItemRow item;
    item.summary = c.name;
    item.startDate = c.start;
    item.endDate = c.end;
    item.startTz = c.zone;
    db.AddItem(item);
  }
  auto backup = BackupOf(db);

  const Rows rows = backup->RowsOf(kCalendars);
  ASSERT_EQ(rows.size(), 1 + std::size(cases));
  const std::map<std::string, std::string> empty = {
      {"title", ""},      {"type", "1"},    {"location", ""}, {"description", ""}, {"url", ""},
      {"start_date", ""}, {"end_date", ""}, {"area", ""},     {"all_day", "NO"},   {"status", "Uncompleted"}};
  EXPECT_EQ(rows[0], empty);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(rows[i + 1].at("start_date"), cases[i].startText) << cases[i].name;
    EXPECT_EQ(rows[i + 1].at("end_date"), cases[i].endText) << cases[i].name;
  }
}

TEST(CalendarKind, ReadsFlagsAndLocations) {
  struct Case {
    std::optional<std::string> value;
    const char* allDay;
    const char* status;
  } flags[] = {
      {std::nullopt, "NO", "Uncompleted"}, {"", "NO", "Uncompleted"}, {"0", "NO", "Uncompleted"},
      {"1", "YES", "Completed"},           {"2", "YES", "Completed"}, {"done", "YES", "Completed"},
  };
  kit::CalendarDb db;
  for (const Case& c : flags) {
    kit::CalendarItemRow item;
    item.allDay = c.value;
    item.status = c.value;
    db.AddItem(item);
  }
  const int64_t untitled = db.AddLocation(std::nullopt);
  for (const std::optional<int64_t>& locationId :
       {std::optional<int64_t>(), std::optional<int64_t>(untitled), std::optional<int64_t>(42)}) {
    kit::CalendarItemRow item;
    item.locationId = locationId;
    db.AddItem(item);
  }
  auto backup = BackupOf(db);

  const Rows rows = backup->RowsOf(kCalendars);
  ASSERT_EQ(rows.size(), std::size(flags) + 3);
  for (size_t i = 0; i < std::size(flags); ++i) {
    const std::string value = flags[i].value.value_or("NULL");
    EXPECT_EQ(rows[i].at("all_day"), flags[i].allDay) << value;
    EXPECT_EQ(rows[i].at("status"), flags[i].status) << value;
  }
  for (size_t i = std::size(flags); i < rows.size(); ++i) EXPECT_EQ(rows[i].at("location"), "") << i;
}

TEST(CalendarKind, ReadsTheDatabaseOnceItHasYieldedItems) {
  kit::CalendarDb db;
  kit::CalendarItemRow item;
  item.summary = "kept";
  db.AddItem(item);
  CalendarBackup backup;
  const std::string file = backup.backup().AddFile(kit::kCalendarDomain, kit::kCalendarPath, "not yet a database");
  backup.Load();

  EXPECT_EQ(backup.Get(kCalendars), nullptr);
  db.AddTo(backup.backup());  // the same file, now readable: an empty reader tries again
  PlistPtr first = backup.Get(kCalendars);
  ASSERT_NE(first, nullptr);

  std::filesystem::remove(file);
  PlistPtr second = backup.Get(kCalendars);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(kit::PlistText(second.get()), kit::PlistText(first.get()));
  EXPECT_EQ(kit::DictRows(first.get()).at(0).at("title"), "kept");
  EXPECT_EQ(backup.Text(kReminders), "[]");
}

TEST(CalendarKind, LeavesTheBackupTreeUntouched) {
  kit::CalendarDb db;
  kit::CalendarItemRow item;
  item.summary = "x";
  item.calendarId = db.AddCalendar("Reminders");
  db.AddItem(item);
  for (const kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    auto backup = BackupOf(db, journal);
    const std::string before = kit::TreeDigest(backup->home());
    EXPECT_EQ(backup->RowsOf(kReminders).size(), 1u);
    EXPECT_EQ(backup->Text(kCalendars), "[]");
    EXPECT_EQ(kit::TreeDigest(backup->home()), before) << (journal == kit::Journal::Wal ? "wal" : "rollback");
  }
}

}  // namespace
}  // namespace kvib
