// Fuzz target: an Info.plist held in memory, read into a fresh backup entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ib/ib_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BackupEntry entry = {};
  kvib::ReadBackupInfoFrom(&entry, reinterpret_cast<const char*>(data), size);
  free(entry.deviceName);
  free(entry.lastBackupDate);
  free(entry.serialNumber);
  return 0;
}
