// Reader of the browser's files: visited pages from History.plist and
// bookmarks from Bookmarks.db, in one array.
#pragma once

#include <cstddef>

#include <plist/plist.h>

#include "kind/kind.h"

namespace kvib {

class History : public Kind {
 public:
  static const char* const kBookmarkQuery;

  History();
  ~History() override;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // The visited pages and bookmarks of every Safari file the manifest walk
  // meets, in manifest order, read afresh on each call; always an array.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  // Appends the visited pages of the History.plist at `path` (UTF-8).
  static void LoadHistory(const char* path, plist_t result);
  // Appends the visited pages of a History.plist held in memory; a buffer
  // that does not parse, or lacks the page list, adds nothing.
  static void AppendHistory(const char* data, size_t size, plist_t result);
  // Appends the bookmarks of the Bookmarks.db at `path` (UTF-8).
  static void LoadBookmarks(const char* path, plist_t result);
};

// Appends the dict of one row of kBookmarkQuery to `bookmarks`, unless the
// row has no usable url.
void BookmarkRowCallback(plist_t bookmarks, const Row& row);

}  // namespace kvib
