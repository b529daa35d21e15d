// The calendar and reminders reader: one query into a cached item list, and
// the two groups filtered from it.
#include "kind/calendar/calendar.h"

#include <cstring>
#include <optional>

#include "kind/load_once.h"

namespace kvib {

const char* const Calendar::kSourcePath = "Library/Calendar/Calendar.sqlitedb";

// Columns are read by position, so the repeated alias "title" does no harm.
const char* const Calendar::kItemQuery =
    "select c.title,ci.summary as title,l.title as location,ci.description,ci.url,ci.start_date,"
    "ci.end_date,ci.start_tz,ci.all_day,ci.status from CalendarItem ci left join Location l  on "
    "ci.location_id = l.ROWID left join Calendar c on c.ROWID = ci.calendar_id";

namespace {

// Positions of the columns of kItemQuery.
enum Column {
  kCalendarTitle,
  kSummary,
  kLocation,
  kDescription,
  kUrl,
  kStartDate,
  kEndDate,
  kStartZone,
  kAllDay,
  kStatus,
};

const char* const kSpecialCalendars[] = {"Birthdays", "Facebook Birthdays", "DEFAULT_TASK_CALENDAR_NAME", "Reminders"};

// Items of this zone (all-day events, birthdays) hold wall-clock seconds.
const char kFloatingZone[] = "_float";

bool IsSet(const char* flag) { return flag != nullptr && *flag != '\0' && std::strcmp(flag, "0") != 0; }

std::string ItemDateText(std::optional<int64_t> appleSeconds, bool floating) {
  if (!appleSeconds) return std::string();
  // A floating item is shown in UTC so that its wall-clock date stays the
  // same in every zone.
  return floating ? FormatAppleUtcTime(*appleSeconds) : FormatAppleTime(*appleSeconds);
}

void SetItemKeys(plist_t dict, const CalendarItem& item) {
  DictSetString(dict, "title", item.title);
  plist_dict_set_item(dict, "type", plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(item.type))));
  DictSetString(dict, "location", item.location);
  DictSetString(dict, "description", item.description);
  DictSetString(dict, "url", item.url);
  DictSetString(dict, "start_date", item.start_date);
  DictSetString(dict, "end_date", item.end_date);
  DictSetString(dict, "area", item.area);
  DictSetString(dict, "all_day", item.all_day);
  DictSetString(dict, "status", item.status);
}

}  // namespace

bool IsSpecialCalendar(const char* title) {
  if (title == nullptr || *title == '\0') return false;
  for (const char* name : kSpecialCalendars) {
    if (std::strcmp(title, name) == 0) return true;
  }
  return false;
}

void CalendarItemRowCallback(std::vector<CalendarItemPtr>& items, const Row& row) {
  CalendarItemPtr item = NewItem<CalendarItem>();
  item->type = IsSpecialCalendar(row.Text(kCalendarTitle)) ? 0 : 1;
  item->title = row.String(kSummary);
  item->location = row.String(kLocation);
  item->description = row.String(kDescription);
  item->url = row.String(kUrl);
  item->area = row.String(kStartZone);
  const bool floating = item->area == kFloatingZone;
  item->start_date = ItemDateText(row.Integer(kStartDate), floating);
  item->end_date = ItemDateText(row.Integer(kEndDate), floating);
  item->all_day = IsSet(row.Text(kAllDay)) ? "YES" : "NO";
  item->status = IsSet(row.Text(kStatus)) ? "Completed" : "Uncompleted";
  items.push_back(std::move(item));
}

Calendar::Calendar() = default;

Calendar::~Calendar() = default;

plist_t Calendar::GetData(Mbdb* mbdb, int flag) {
  return LoadOnce(
      items_, mbdb, kSourcePath,
      [this, mbdb](const std::string& path) {
        manifest_ = mbdb;
        LoadItems(path.c_str());
      },
      [this, flag] { return BuildPlist(flag); });
}

void Calendar::LoadItems(const char* path) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  RunQuery(db.get(), kItemQuery, [this](const Row& row) { CalendarItemRowCallback(items_, row); });
}

plist_t Calendar::BuildPlist(int flag) const {
  if (items_.empty()) return nullptr;
  PlistPtr array(plist_new_array());
  for (const CalendarItemPtr& item : items_) {
    if (KvCheck(item.get())->type != flag) continue;
    plist_t dict = plist_new_dict();
    plist_array_append_item(array.get(), dict);
    SetItemKeys(dict, *item);
  }
  return array.release();
}

}  // namespace kvib
