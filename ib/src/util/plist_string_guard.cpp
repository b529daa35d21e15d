// A parsed tree's string values checked for a NUL before their end, which a
// binary plist can carry and on which libplist's string accessor aborts.
#include <cstdint>
#include <cstring>
#include <vector>

#include "util/plist_guard.h"
#include "util/plist_walk.h"

namespace kvib {
namespace {

template <class Children>
void PushAll(Children children, std::vector<plist_t>& pending) {
  for (plist_t child = children.Next(); child != nullptr; child = children.Next()) pending.push_back(child);
}

void PushChildren(plist_t node, std::vector<plist_t>& pending) {
  if (plist_get_node_type(node) == PLIST_ARRAY) {
    PushAll(ArrayItems(node), pending);
  } else {
    PushAll(DictValues(node), pending);
  }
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
