// Fuzz target: a History.plist held in memory, read into a result array.
#include <cstddef>
#include <cstdint>

#include "kind/safari/history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kvib::PlistPtr result(plist_new_array());
  kvib::History::AppendHistory(reinterpret_cast<const char*>(data), size, result.get());
  return 0;
}
