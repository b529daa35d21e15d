// The GetData frame of the readers that read their items once and keep them
// for the entry's life (calls, contacts, calendar, voice memos, photos).
#pragma once

#include <string>

#include <plist/plist.h>

#include "kind/kind.h"
#include "mbdb/mbdb.h"

namespace kvib {

// While `items` is empty, `load(path)` reads them from the backed-up file of
// `sourcePath` (not called when the manifest has no such file), so a source
// that yielded nothing is tried again on the next call; then `build()` makes
// the result from the items. Only an allocation can throw here: a failure
// while loading drops the items read so far, so that the next call starts
// afresh, and any failure gives NULL.
template <typename Items, typename Load, typename Build>
plist_t LoadOnce(Items& items, Mbdb* mbdb, const char* sourcePath, Load&& load, Build&& build) {
  try {
    if (items.empty()) {
      try {
        const std::string path = FindSourceFile(mbdb, sourcePath);
        if (!path.empty()) load(path);
      } catch (...) {
        items.clear();
        throw;
      }
    }
    return build();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace kvib
