// The sample's documents: notes, Safari bookmarks and visited pages, and a
// calendar with zoned events, all-day events and reminders.
#include <string>
#include <vector>

#include "kit/calendar_db.h"
#include "kit/note_db.h"
#include "kit/safari_db.h"
#include "sample_parts.h"

namespace kit::sample {

namespace {

void AddNotes(Backup& backup, SampleCounts& counts) {
  const std::vector<NoteRow> notes = {
      {double(AppleTime(2012, 3, 4, 10, 12)), double(AppleTime(2012, 3, 9, 18, 40)), "Groceries",
       "<div>Groceries</div><div>eggs</div><div>spinach</div><div>oat milk</div><div>coffee beans</div>"},
      {double(AppleTime(2012, 7, 1, 21, 5)), double(AppleTime(2012, 7, 2, 7, 30)), "Packing list",
       "<div>Packing list</div><div>passport &amp; tickets</div><div>charger</div><div>sunscreen</div>"},
      {double(AppleTime(2012, 11, 18, 15, 0)), double(AppleTime(2013, 1, 6, 12, 0)), "Gift ideas",
       "<div>Gift ideas</div><div>Tomas: a good bread knife</div><div>Elsa: pottery class</div>"},
      {double(AppleTime(2013, 2, 20, 9, 45)), double(AppleTime(2013, 2, 20, 9, 58)), "Wi-Fi at the cabin",
       "<div>Wi-Fi at the cabin</div><div>network: LakeHouse</div><div>ask Oliver for the code</div>"},
      {double(AppleTime(2013, 5, 11, 19, 30)), double(AppleTime(2013, 8, 2, 22, 10)), "Books to read",
       "<div>Books to read</div><ul><li>The long way home</li><li>A field guide to clouds</li></ul>"},
      {double(AppleTime(2013, 10, 3, 8, 0)), double(AppleTime(2013, 10, 3, 8, 5)), "Pancakes",
       "<div>Pancakes</div><div>2 cups flour, 2 eggs, 1.5 cups milk, a pinch of salt</div>"},
      {double(AppleTime(2014, 1, 15, 13, 20)), double(AppleTime(2014, 4, 1, 17, 0)), "Running log",
       "<div>Running log</div><div>Jan 15: 5 km</div><div>Feb 2: 7 km</div><div>Mar 30: 10 km!</div>"},
      {double(AppleTime(2014, 6, 28, 11, 11)), double(AppleTime(2014, 6, 28, 11, 40)), "Bike parts",
       "<div>Bike parts</div><div>chain, brake pads, bell</div>"},
  };
  backup.AddDatabase(kNotesDomain, kNotesPath, NotesDatabaseSql(notes));
  counts.notes = int(notes.size());
}

void AddSafari(Backup& backup, SampleCounts& counts) {
  // The two folders carry no url and are no items of the result.
  const std::vector<BookmarkRow> bookmarks = {
      {"BookmarksBar", std::nullopt},           {"News", std::nullopt},
      {"Example News", "http://news.example.com/"},      {"Weather", "http://weather.example.org/sf"},
      {"Recipes", "http://www.example.com/recipes"},     {"Bike shop", "http://cycles.example.org/"},
      {"Transit map", "http://transit.example.com/map"}, {"Library", "http://library.example.org/"},
      {"Photo tips", "http://www.example.com/photo-tips"}, {"Running club", "http://run.example.org/"},
  };
  backup.AddDatabase(kSafariDomain, kBookmarksPath, BookmarksDatabaseSql(bookmarks));
  std::vector<VisitedPage> pages;
  const char* const titles[] = {"Example News", "Weekend weather", "Lemon tart", "Used bikes", "Opening hours",
                                "Trail maps",   "Flight status",   "Camera review", "Museum tickets", "Bus 38 schedule",
                                "Pottery classes", "Marathon results"};
  for (int i = 0; i < 12; ++i) {
    const int64_t visited = AppleTime(2012 + i / 5, 1 + (i * 5) % 12, 1 + (i * 3) % 27, 8 + i, 15);
    pages.push_back({"http://www.example.org/page/" + std::to_string(100 + i), std::string(titles[i]),
                     std::to_string(visited) + ".5", uint64_t(1 + i % 4)});
  }
  backup.AddFile(kSafariDomain, kHistoryPath, EncodeHistoryPlist(pages, PlistFormat::Binary));
  counts.safariItems = int(bookmarks.size()) - 2 + int(pages.size());
}

CalendarItemRow Event(const char* summary, int64_t calendar, int64_t start, int minutes, const char* zone) {
  CalendarItemRow item;
  item.summary = summary;
  item.calendarId = calendar;
  item.startDate = double(start);
  item.endDate = double(start + minutes * 60);
  item.startTz = zone;
  item.allDay = "0";
  return item;
}

// All-day items hold wall-clock seconds: midnight of their days, as if UTC.
CalendarItemRow AllDay(const char* summary, int64_t calendar, int year, int month, int day, int days) {
  CalendarItemRow item;
  item.summary = summary;
  item.calendarId = calendar;
  item.startDate = double(AppleTime(year, month, day));
  item.endDate = double(AppleTime(year, month, day) + days * 86400);
  item.startTz = "_float";
  item.allDay = "1";
  return item;
}

CalendarItemRow Reminder(const char* summary, int64_t calendar, bool done) {
  CalendarItemRow item;
  item.summary = summary;
  item.calendarId = calendar;
  item.status = done ? "1" : "0";
  return item;
}

void AddCalendar(Backup& backup, SampleCounts& counts) {
  CalendarDb db;
  const int64_t home = db.AddCalendar("Home");
  const int64_t work = db.AddCalendar("Work");
  const int64_t birthdays = db.AddCalendar("Birthdays");
  const int64_t reminders = db.AddCalendar("Reminders");
  const int64_t office = db.AddLocation("Office, 3rd floor");
  const int64_t clinic = db.AddLocation("Bayview Clinic");
  const char* const pacific = "America/Los_Angeles";
  std::vector<CalendarItemRow> items = {
      Event("Team planning", work, AppleTime(2012, 2, 6, 17, 0), 60, pacific),
      Event("Dentist", home, AppleTime(2012, 5, 14, 16, 30), 45, pacific),
      Event("Quarterly review", work, AppleTime(2012, 10, 1, 16, 0), 90, pacific),
      Event("Flight to Berlin", home, AppleTime(2013, 4, 2, 6, 45), 660, pacific),
      Event("Conference keynote", work, AppleTime(2013, 4, 4, 7, 0), 60, "Europe/Berlin"),
      Event("Yoga", home, AppleTime(2013, 9, 10, 2, 0), 60, pacific),
      Event("Call with Tokyo office", work, AppleTime(2014, 3, 18, 0, 0), 30, "Asia/Tokyo"),
      Event("Check-up", home, AppleTime(2014, 7, 22, 15, 15), 30, pacific),
      AllDay("Lucia's wedding", home, 2012, 8, 18, 1),
      AllDay("Camping trip", home, 2013, 7, 5, 3),
      AllDay("Company offsite", work, 2014, 5, 12, 2),
  };
  items[0].locationId = office;
  items[1].locationId = clinic;
  items[1].description = "Bring the insurance card";
  items[2].url = "http://intranet.example.com/review";
  for (const CalendarItemRow& item : items) db.AddItem(item);
  counts.calendarItems = int(items.size());
  // Birthdays are listed with the reminders.
  const CalendarItemRow tasks[] = {AllDay("Elsa's birthday", birthdays, 2013, 7, 21, 1),
                                   Reminder("Renew passport", reminders, true),
                                   Reminder("Pay the water bill", reminders, true),
                                   Reminder("Book the cabin", reminders, false),
                                   Reminder("Return library books", reminders, false),
                                   Reminder("Water the plants", reminders, false)};
  for (const CalendarItemRow& task : tasks) db.AddItem(task);
  counts.reminders = int(sizeof tasks / sizeof tasks[0]);
  db.AddTo(backup);
}

}  // namespace

void AddDocuments(Backup& backup, SampleCounts& counts) {
  AddNotes(backup, counts);
  AddSafari(backup, counts);
  AddCalendar(backup, counts);
}

}  // namespace kit::sample
