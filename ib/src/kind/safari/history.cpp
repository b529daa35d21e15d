// The Safari reader: the manifest walk over History.plist and Bookmarks.db.
#include "kind/safari/history.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "util/plist_walk.h"

namespace kvib {

const char* const History::kBookmarkQuery = "select title,url from bookmarks";

namespace {

constexpr char kHistoryPath[] = "Library/Safari/History.plist";
constexpr char kBookmarksPath[] = "Library/Safari/Bookmarks.db";

enum BookmarkColumn { kTitle, kUrl };

// Folders and placeholders carry no url, or the text "NULL".
bool IsUsableUrl(const char* url) { return url != nullptr && *url != '\0' && strcmp(url, "NULL") != 0; }

// Compares the key as a C string, as libplist's own look-up does.
bool HasKey(plist_t value, const char* key) {
  return plist_key_val_compare(plist_dict_item_get_key(value), key) == 0;
}

// The whole seconds of a stored visit time, in local time.
std::string VisitTimeText(plist_t value) {
  uint64_t length = 0;
  return FormatAppleTime(ParseInteger(plist_get_string_ptr(value, &length)).value_or(0));
}

// Takes over the entries of a page that the result shows; a visit time that
// is no text gives nothing to convert and is left out.
void CopyPageEntry(plist_t value, plist_t page) {
  for (const char* key : {"title", "visitCount"}) {
    if (HasKey(value, key)) plist_dict_set_item(page, key, plist_copy(value));
  }
  if (HasKey(value, "lastVisitedDate") && plist_get_node_type(value) == PLIST_STRING) {
    DictSetString(page, "lastVisitedDate", VisitTimeText(value));
  }
}

// The url is the page's first entry, whatever its key and type.
void AppendVisitedPage(plist_t source, plist_t result) {
  if (source == nullptr || plist_get_node_type(source) != PLIST_DICT) return;
  DictValues values(source);
  plist_t value = values.Next();
  if (value == nullptr) return;
  PlistPtr page(plist_new_dict());
  plist_dict_set_item(page.get(), "url", plist_copy(value));
  DictSetString(page.get(), "type", "history");
  while ((value = values.Next()) != nullptr) CopyPageEntry(value, page.get());
  plist_array_append_item(result, page.release());
}

}  // namespace

History::History() = default;
History::~History() = default;

plist_t History::GetData(Mbdb* mbdb, int /*flag*/) {
  PlistPtr result(plist_new_array());
  try {
    int filesRead = 0;
    for (const Mbdb::MBFileRecord* record : *KvCheck(mbdb)->GetRecords()) {
      if (record->path == kHistoryPath) {
        LoadHistory(FullPath(mbdb, record).c_str(), result.get());
        ++filesRead;
      } else if (record->path == kBookmarksPath) {
        LoadBookmarks(FullPath(mbdb, record).c_str(), result.get());
        ++filesRead;
      } else if (filesRead > 1) {
        // The Safari files lie together in the manifest: past both, stop.
        break;
      }
    }
  } catch (const std::exception&) {
    // Out of memory part-way: the items read so far are the result.
  }
  return result.release();
}

void History::LoadHistory(const char* path, plist_t result) {
  std::string bytes;
  if (!ReadWholeFile(path, kMaxPlistBytes, bytes)) return;
  AppendHistory(bytes.data(), bytes.size(), result);
}

void History::AppendHistory(const char* data, size_t size, plist_t result) {
  PlistPtr root = ParsePlist(data, size);
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return;
  plist_t pages = plist_dict_get_item(root.get(), "WebHistoryDates");
  if (pages == nullptr || plist_get_node_type(pages) != PLIST_ARRAY) return;
  ArrayItems items(pages);
  for (plist_t page = items.Next(); page != nullptr; page = items.Next()) AppendVisitedPage(page, result);
}

void History::LoadBookmarks(const char* path, plist_t result) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  RunQuery(db.get(), kBookmarkQuery, [result](const Row& row) { BookmarkRowCallback(result, row); });
}

void BookmarkRowCallback(plist_t bookmarks, const Row& row) {
  const char* url = row.Text(kUrl);
  if (!IsUsableUrl(url)) return;
  PlistPtr dict(plist_new_dict());
  DictSetString(dict.get(), "url", url);
  DictSetString(dict.get(), "type", "bookmark");
  DictSetString(dict.get(), "title", row.Text(kTitle));
  DictSetString(dict.get(), "lastVisitedDate", FormatNow());
  plist_dict_set_item(dict.get(), "visitCount", plist_new_uint(1));
  plist_array_append_item(bookmarks, dict.release());
}

}  // namespace kvib
