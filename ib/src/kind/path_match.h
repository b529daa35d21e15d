// Finding the backed-up files of a reader's items (voice memos, photo assets)
// among the manifest's records, by a name or path at a path boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kv_base.h"
#include "mbdb/mbdb.h"

namespace kvib {

// The backed-up file found for one item: its full path and size; an empty
// path and size 0 when no record matched, size 0 when its file is missing,
// not a regular file or a link.
struct MatchedFile {
  std::string path;
  uint64_t size = 0;
};

// How a record that matches several items is shared out.
enum class RecordShare {
  EveryMatch,  // every item it matches gets it
  FirstMatch,  // only the first of them in item order gets it
};

struct MatchRule {
  // A record is looked at only when its path starts with one of these;
  // empty: every record is.
  std::vector<std::string_view> folders;
  RecordShare share = RecordShare::EveryMatch;
};

// For each key, in order: the file of the last record, in manifest order,
// that the rule gives to its item. A record matches a key when its path
// equals the key or ends with "/" followed by it; an empty key matches
// nothing. Linear in records and keys.
std::vector<MatchedFile> MatchFiles(const Mbdb* mbdb, const std::vector<std::string_view>& keys, const MatchRule& rule);

// MatchFiles over a reader's item list, keyed by the item's `key` text;
// sets each item's `path` and `size`.
template <typename ItemPtr, typename Item>
void MatchItemFiles(const Mbdb* mbdb, const std::vector<ItemPtr>& items, std::string Item::*key,
                    const MatchRule& rule) {
  std::vector<std::string_view> keys;
  keys.reserve(items.size());
  for (const ItemPtr& item : items) keys.push_back(KvCheck(&*item)->*key);
  std::vector<MatchedFile> files = MatchFiles(mbdb, keys, rule);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->path = std::move(files[i].path);
    items[i]->size = files[i].size;
  }
}

}  // namespace kvib
