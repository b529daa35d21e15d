// Fixture Safari files of a device: Bookmarks.db as far as the Safari reader
// looks into it, and History.plist with its visited pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the two Safari files.
extern const char kSafariDomain[];
extern const char kBookmarksPath[];
extern const char kHistoryPath[];

// One row of the bookmarks table; nullopt is an SQL NULL. A row without a url
// is stored as a folder, as devices store folders.
struct BookmarkRow {
  std::optional<std::string> title;
  std::optional<std::string> url;
};

// SQL text that creates the bookmarks table and fills it in one transaction,
// for Backup::AddDatabase or WriteSqlite; row i gets id i+1.
std::string BookmarksDatabaseSql(const std::vector<BookmarkRow>& rows);

// One visited page as History.plist keeps it.
struct VisitedPage {
  std::string url;
  std::optional<std::string> title;  // nullopt: no "title" entry
  std::string lastVisitedDate;       // Apple seconds as text, e.g. "600000000.5"
  uint64_t visitCount = 1;
};

// History.plist: a root dict whose "WebHistoryDates" array holds one dict per
// page with the entries "" (the url, first), "title", "D" (daily visit counts,
// which readers skip), "lastVisitedDate" and "visitCount", in that order.
// libplist's binary writer slows down with the square of the page count
// (about 10 s for 100,000 pages); Xml stays linear for large files.
std::string EncodeHistoryPlist(const std::vector<VisitedPage>& pages, PlistFormat format);

}  // namespace kit
