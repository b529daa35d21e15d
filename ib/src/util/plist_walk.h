// Walking the children of a container node in stored order, with the
// iterator freed on every path. Dict keys are never fetched: libplist aborts
// the process when it hands out a key whose bytes hold a NUL, which a
// hostile binary plist can carry.
#pragma once

#include <cstdlib>

#include <plist/plist.h>

namespace kvib {

class DictValues {
 public:
  explicit DictValues(plist_t dict) : dict_(dict) { plist_dict_new_iter(dict, &iter_); }
  ~DictValues() { std::free(iter_); }
  DictValues(const DictValues&) = delete;
  DictValues& operator=(const DictValues&) = delete;

  // The next value; NULL past the last entry.
  plist_t Next() {
    plist_t value = nullptr;
    plist_dict_next_item(dict_, iter_, nullptr, &value);
    return value;
  }

 private:
  plist_t dict_;
  plist_dict_iter iter_ = nullptr;
};

// Walks the list once, where indexing may count from its start each time.
class ArrayItems {
 public:
  explicit ArrayItems(plist_t array) : array_(array) { plist_array_new_iter(array, &iter_); }
  ~ArrayItems() { std::free(iter_); }
  ArrayItems(const ArrayItems&) = delete;
  ArrayItems& operator=(const ArrayItems&) = delete;

  // The next item; NULL past the last one.
  plist_t Next() {
    plist_t item = nullptr;
    plist_array_next_item(array_, iter_, &item);
    return item;
  }

 private:
  plist_t array_;
  plist_array_iter iter_ = nullptr;
};

}  // namespace kvib
