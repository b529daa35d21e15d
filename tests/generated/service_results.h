// Reading whole backups through the shared library's service in tests: the
// service record as an owning pointer, and the sizes of kind results.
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

}  // namespace generated
