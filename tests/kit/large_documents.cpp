// The large backup's documents: notes, Safari bookmarks and visited pages,
// and a calendar of events, all-day events and reminders.
#include <string>
#include <vector>

#include "kit/calendar_db.h"
#include "kit/note_db.h"
#include "kit/safari_db.h"
#include "large_parts.h"

namespace kit::large {

namespace {

// Pick takes the length from the array's type, so a new entry joins the draw by itself, but it
// also changes the data generated from the same seed.
const char* const kTopics[] = {"Groceries", "Packing list", "Recipe", "Ideas", "Meeting notes", "Books to read",
                               "Gift ideas", "Garden", "Workout", "Travel plans"};
const char* const kZones[] = {"America/New_York", "America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo"};
const char* const kTasks[] = {"Pay the rent", "Call the dentist", "Renew passport", "Water the plants",
                              "Book flights", "Return library books"};

void AddNotes(Backup& backup, const LargeBackupSizes& sizes) {
  Engine engine(4);
  std::vector<NoteRow> notes;
  notes.reserve(sizes.notes);
  for (size_t i = 0; i < sizes.notes; ++i) {
    const std::string topic = Pick(engine, kTopics);
    const double created = double(SpreadTime(i, sizes.notes));
    // The second date is the creation plus 0 to 2,591,999 seconds, so a note is never modified
    // before it exists and always within 30 days.
    notes.push_back({created, created + Below(engine, 86400 * 30), topic + " " + std::to_string(i + 1),
                     "<div>" + topic + "</div><div>item " + std::to_string(i) + "</div><div><br></div>"});
  }
  backup.AddDatabase(kNotesDomain, kNotesPath, NotesDatabaseSql(notes));
}

// An odd count gives the extra item to the pages: 5 items make 2 bookmarks and 3 pages.
void AddSafari(Backup& backup, const LargeBackupSizes& sizes) {
  const size_t bookmarks = sizes.safariItems / 2;
  const size_t pages = sizes.safariItems - bookmarks;
  // Two folders without a url come on top of the bookmark count and take ids 1 and 2, so bookmark
  // i gets id i+3.
  std::vector<BookmarkRow> rows = {{"BookmarksBar", std::nullopt}, {"BookmarksMenu", std::nullopt}};
  for (size_t i = 0; i < bookmarks; ++i) {
    rows.push_back({"Example page " + std::to_string(i + 1), "http://www.example.com/page/" + std::to_string(i)});
  }
  backup.AddDatabase(kSafariDomain, kBookmarksPath, BookmarksDatabaseSql(rows));

  Engine engine(5);
  std::vector<VisitedPage> visited;
  visited.reserve(pages);
  for (size_t i = 0; i < pages; ++i) {
    visited.push_back({"http://example.org/articles/" + std::to_string(i), "Article " + std::to_string(i + 1),
                       std::to_string(SpreadTime(i, pages)) + ".5", 1 + Below(engine, 40)});
  }
  // The default sizes give 10,000 pages, a tenth of the count timed at about 10 s, so the
  // quadratic binary writer needs roughly 0.1 s here.
  backup.AddFile(kSafariDomain, kHistoryPath, EncodeHistoryPlist(visited, PlistFormat::Binary));
}

// Sets no dates; about one reminder in three gets status "1".
CalendarItemRow Reminder(Engine& engine, size_t i, int64_t calendar) {
  CalendarItemRow item;
  item.summary = std::string(Pick(engine, kTasks)) + " (" + std::to_string(i) + ")";
  item.calendarId = calendar;
  item.status = Below(engine, 3) == 0 ? "1" : "0";
  return item;
}

// All-day items hold wall-clock seconds: midnight of their day, as if UTC.
CalendarItemRow AllDayEvent(size_t i, size_t count, int64_t calendar) {
  CalendarItemRow item;
  // Integer division drops the time of day, as the Apple epoch is itself a midnight: item 2 of
  // 20,000 falls at 347078269 and becomes 347068800.
  const int64_t day = SpreadTime(i, count) / 86400 * 86400;
  item.summary = "Holiday " + std::to_string(i);
  item.startDate = double(day);
  item.endDate = double(day + 86400);
  item.startTz = "_float";
  item.allDay = "1";
  item.calendarId = calendar;
  return item;
}

CalendarItemRow ZonedEvent(Engine& engine, size_t i, size_t count, int64_t calendar, int64_t location) {
  CalendarItemRow item;
  // Rounds down to a quarter hour: item 3 of 20,000 falls at 347083004 and starts at 347082300,
  // 03:45 UTC. The end lies 30, 60, 90 or 120 minutes later.
  const int64_t start = SpreadTime(i, count) / 900 * 900;
  item.summary = "Meeting " + std::to_string(i);
  item.description = "Agenda: review and next steps";
  item.startDate = double(start);
  item.endDate = double(start + 1800 * (1 + Below(engine, 4)));
  item.startTz = Pick(engine, kZones);
  item.allDay = "0";
  item.calendarId = calendar;
  item.locationId = location;
  if (i % 7 == 0) item.url = "http://example.com/meetings/" + std::to_string(i);
  return item;
}

void AddCalendar(Backup& backup, const LargeBackupSizes& sizes) {
  Engine engine(6);
  CalendarDb db;
  const int64_t home = db.AddCalendar("Home");
  const int64_t work = db.AddCalendar("Work");
  const int64_t birthdays = db.AddCalendar("Birthdays");
  const int64_t reminders = db.AddCalendar("Reminders");
  constexpr int kLocations = 200;
  // The returned ids are not kept: events draw location ids 1 to 200, which relies on these rows
  // being numbered from 1.
  for (int l = 0; l < kLocations; ++l) db.AddLocation("Room " + std::to_string(100 + l));
  for (size_t i = 0; i < sizes.calendarItems; ++i) {
    // Every ten items hold two reminders, one all-day event and seven zoned events, three of them
    // in Home (4, 6, 8) and four in Work (3, 5, 7, 9). The all-day events alternate: 2 and 22 go
    // to Birthdays, 12 and 32 to Home.
    const size_t shape = i % 10;
    if (shape < 2) {
      db.AddItem(Reminder(engine, i, reminders));
    } else if (shape == 2) {
      db.AddItem(AllDayEvent(i, sizes.calendarItems, i % 20 == 2 ? birthdays : home));
    } else {
      db.AddItem(ZonedEvent(engine, i, sizes.calendarItems, shape % 2 == 0 ? home : work,
                            1 + Below(engine, kLocations)));
    }
  }
  db.AddTo(backup);
}

}  // namespace

// Top works from the records already in the backup, so it must follow each writer; called only at
// the end, it would put the realistic records in one block behind the documents.
void AddDocuments(Backup& backup, const LargeBackupSizes& sizes, Filler& filler) {
  AddNotes(backup, sizes);
  filler.Top(backup);
  AddSafari(backup, sizes);
  filler.Top(backup);
  AddCalendar(backup, sizes);
  filler.Top(backup);
}

}  // namespace kit::large
