// Reader of the calendar database: every item of the backup, read once and
// handed out in two groups, the ordinary calendars and the reminders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <plist/plist.h>

#include "kind/item_ptr.h"
#include "kind/kind.h"
#include "kv_base.h"

namespace kvib {

// One event or reminder, its times already formatted.
class CalendarItem : public KvBase {
 public:
  // Made with a plain new, so the tracker never sees them.
  static constexpr ItemSite kSite{"src/kind/calendar/calendar", 0, 35, Tracking::kUntracked};

  std::string title;
  int32_t type = 1;  // the group: 0 for the special calendars, 1 otherwise
  std::string location;
  std::string description;
  std::string url;
  std::string start_date;
  std::string end_date;
  std::string area;
  std::string all_day;
  std::string status;
};

using CalendarItemPtr = ItemPtr<CalendarItem>;

// True when `title` names one of the calendars whose items form the
// reminders group (exact, case-sensitive); false for NULL or "".
bool IsSpecialCalendar(const char* title);

// Builds one item from a row of Calendar::kItemQuery and appends it to `items`.
void CalendarItemRowCallback(std::vector<CalendarItemPtr>& items, const Row& row);

class Calendar : public Kind {
 public:
  static const char* const kSourcePath;
  static const char* const kItemQuery;

  Calendar();
  ~Calendar() override;
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;

  // The items whose type equals `flag` (1: ordinary calendars, 0: the special
  // ones); NULL while no item at all is known. The database is read again
  // only as long as it has yielded nothing.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  // Appends every item of the database at `path`; nothing when it cannot be
  // opened, and the rows before a failure when the query fails part-way.
  void LoadItems(const char* path);

  // A new array of the items of type `flag`, or NULL when there is no item.
  plist_t BuildPlist(int flag) const;

 private:
  std::vector<CalendarItemPtr> items_;  // in row order
  Mbdb* manifest_ = nullptr;          // not owned
};

}  // namespace kvib
