// Fixture Safari files: SQL text of Bookmarks.db and the bytes of History.plist.
#include "kit/safari_db.h"

#include "kit/plist_write.h"
#include "kit/sql_text.h"

namespace kit {

const char kSafariDomain[] = "HomeDomain";
const char kBookmarksPath[] = "Library/Safari/Bookmarks.db";
const char kHistoryPath[] = "Library/Safari/History.plist";

namespace {

constexpr char kBookmarksSchema[] =
    "CREATE TABLE bookmarks (id INTEGER PRIMARY KEY AUTOINCREMENT, special_id INTEGER DEFAULT 0,"
    " parent INTEGER, type INTEGER, title TEXT, url TEXT COLLATE NOCASE, num_children INTEGER DEFAULT 0,"
    " editable INTEGER DEFAULT 1, deletable INTEGER DEFAULT 1, hidden INTEGER DEFAULT 0,"
    " hidden_ancestor_count INTEGER DEFAULT 0, order_index INTEGER NOT NULL, external_uuid TEXT,"
    " read INTEGER, last_modified REAL, server_id TEXT, sync_key TEXT, added INTEGER DEFAULT 1,"
    " deleted INTEGER DEFAULT 0);\n"
    "CREATE INDEX parent_index ON bookmarks (parent, order_index);\n";

constexpr int kBookmarkType = 0;
constexpr int kFolderType = 1;

// The bookmarks lie in one level, in the order given.
std::string BookmarkValues(int64_t id, const BookmarkRow& row) {
  const int type = row.url ? kBookmarkType : kFolderType;
  return SqlRow({std::to_string(id), "0", std::to_string(type), SqlLiteral(row.title), SqlLiteral(row.url),
                 std::to_string(id - 1), SqlLiteral("uuid-" + std::to_string(id))});
}

plist_t NewPageDict(const VisitedPage& page) {
  plist_t dict = plist_new_dict();
  plist_dict_set_item(dict, "", plist_new_string(page.url.c_str()));
  if (page.title) plist_dict_set_item(dict, "title", plist_new_string(page.title->c_str()));
  plist_t daily = plist_new_array();
  plist_array_append_item(daily, plist_new_uint(page.visitCount));
  plist_dict_set_item(dict, "D", daily);
  plist_dict_set_item(dict, "lastVisitedDate", plist_new_string(page.lastVisitedDate.c_str()));
  plist_dict_set_item(dict, "visitCount", plist_new_uint(page.visitCount));
  return dict;
}

}  // namespace

std::string BookmarksDatabaseSql(const std::vector<BookmarkRow>& rows) {
  std::string sql;
  AppendInserts(sql, "INSERT INTO bookmarks (id, parent, type, title, url, order_index, external_uuid)",
                NumberedRows(rows, BookmarkValues));
  return InTransaction(kBookmarksSchema, sql);
}

std::string EncodeHistoryPlist(const std::vector<VisitedPage>& pages, PlistFormat format) {
  PlistPtr root(plist_new_dict());
  plist_t dates = plist_new_array();
  plist_dict_set_item(root.get(), "WebHistoryDates", dates);
  for (const VisitedPage& page : pages) plist_array_append_item(dates, NewPageDict(page));
  plist_dict_set_item(root.get(), "WebHistoryFileVersion", plist_new_uint(1));
  return EncodePlist(root.get(), format);
}

}  // namespace kit
