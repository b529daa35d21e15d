// How the data-kind screen reaches the records of a kind list: the one place
// that knows which record class a list holds, so that a kind-checked way of
// reaching them replaces this alone.
#pragma once

#include <cstddef>

#include "domain/kind_obj.h"
#include "kv_base.h"

namespace app {

// Record `index` of `list` as a T; nullptr when the list's kind holds
// another class or has no such record. A stale record stops the program
// (KvCheck).
template <class T>
const T* KindRecord(const KindList& list, size_t index) {
  T* record = RecordAt<T>(list, index);
  return record != nullptr ? KvCheck(record) : nullptr;
}

}  // namespace app
