// Reading whole backups through the shared library's service in tests: the
// service record as an owning pointer, the sizes of kind results and the
// checks that both generated backups make of them.
#pragma once

#include <cstddef>
#include <memory>

#include "kv_ib.h"

namespace generated {

struct ServiceFree {
  void operator()(DataRecoveryService* service) const { FreeiDeviceBackupService(service); }
};
using ServicePtr = std::unique_ptr<DataRecoveryService, ServiceFree>;

// Items of a result array; 0 for NULL.
size_t Size(plist_t array);
// The messages of every conversation of a messages result.
size_t MessageCount(plist_t conversations);
// Items of `array` whose `key` is not empty.
size_t CountWith(plist_t array, const char* key);

enum class MediaFiles { Any, Pictures };
// Every item of `media` has a backed-up file, the file is there and has the
// item's size; with Pictures each is a real JPEG or PNG file.
void ExpectEveryFile(plist_t media, MediaFiles files = MediaFiles::Any);

}  // namespace generated
