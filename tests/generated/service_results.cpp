// Sizes of kind results.
#include "service_results.h"

namespace generated {

size_t Size(plist_t array) { return array == nullptr ? 0 : plist_array_get_size(array); }

size_t MessageCount(plist_t conversations) {
  size_t count = 0;
  for (uint32_t i = 0; i < Size(conversations); ++i) {
    count += Size(plist_dict_get_item(plist_array_get_item(conversations, i), "message"));
  }
  return count;
}

}  // namespace generated
