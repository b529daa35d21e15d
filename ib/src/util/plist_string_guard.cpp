// A parsed tree's string values checked for a NUL before their end, which a
// binary plist can carry and on which libplist's string accessor aborts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "util/plist_guard.h"

namespace kvib {
namespace {

void PushChildren(plist_t node, std::vector<plist_t>& pending) {
  void* iter = nullptr;
  plist_t child = nullptr;
  if (plist_get_node_type(node) == PLIST_ARRAY) {
    plist_array_new_iter(node, &iter);
    for (plist_array_next_item(node, iter, &child); child != nullptr; plist_array_next_item(node, iter, &child))
      pending.push_back(child);
  } else {
    plist_dict_new_iter(node, &iter);
    // The keys are not fetched: fetching one runs into the same abort.
    for (plist_dict_next_item(node, iter, nullptr, &child); child != nullptr;
         plist_dict_next_item(node, iter, nullptr, &child))
      pending.push_back(child);
  }
  free(iter);
}

}  // namespace

bool HasOnlyWholeStrings(plist_t root) {
  std::vector<plist_t> pending{root};
  while (!pending.empty()) {
    plist_t node = pending.back();
    pending.pop_back();
    const plist_type type = plist_get_node_type(node);
    if (type == PLIST_STRING) {
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      if (text != nullptr && memchr(text, '\0', length) != nullptr) return false;
    } else if (type == PLIST_ARRAY || type == PLIST_DICT) {
      PushChildren(node, pending);
    }
  }
  return true;
}

}  // namespace kvib
