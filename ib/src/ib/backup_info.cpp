// A backup's Info.plist: the device name, serial number and last backup date of its entry.
#include <cstring>
#include <string>

#include "ib/ib_info.h"
#include "util/utils.h"

namespace kvib {
namespace {

// libplist counts dates from 2001-01-01 UTC; a missing or mistyped date is the Unix epoch.
int64_t LastBackupUnixTime(plist_t dict) {
  plist_t node = dict != nullptr ? plist_dict_get_item(dict, "Last Backup Date") : nullptr;
  if (node == nullptr || plist_get_node_type(node) != PLIST_DATE) return 0;
  int32_t seconds = 0;
  int32_t micros = 0;
  plist_get_date_val(node, &seconds, &micros);
  return static_cast<int64_t>(seconds) + kAppleEpochOffset;
}

char* StringOf(plist_t dict, const char* key) { return dict != nullptr ? DictGetString(dict, key) : nullptr; }

}  // namespace

void ReadBackupInfo(BackupEntry* entry) {
  const std::string path = std::string(entry->folder) + "Info.plist";
  std::string bytes;
  // A missing, empty, oversized or unreadable file leaves the entry without texts.
  if (!ReadWholeFile(path.c_str(), kMaxPlistBytes, bytes)) return;
  ReadBackupInfoFrom(entry, bytes.data(), bytes.size());
}

void ReadBackupInfoFrom(BackupEntry* entry, const char* data, size_t size) {
  if (size == 0) return;
  // A text that does not parse, or whose root is not a dict, still gets the epoch's date.
  PlistPtr root = ParsePlist(data, size);
  plist_t dict = root && plist_get_node_type(root.get()) == PLIST_DICT ? root.get() : nullptr;
  entry->deviceName = StringOf(dict, "Device Name");
  entry->serialNumber = StringOf(dict, "Serial Number");
  entry->lastBackupDate = strdup(FormatUnixTime(LastBackupUnixTime(dict)).c_str());
}

}  // namespace kvib
