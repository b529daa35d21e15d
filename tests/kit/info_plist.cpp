// Info.plist of a backup, written through libplist as XML or binary.
#include <limits>
#include <stdexcept>

#include "kit/backup_kit.h"
#include "kit/plist_write.h"

namespace kit {

namespace {

plist_t NewDate(int64_t unixSeconds) {
  int64_t sinceApple = unixSeconds - kAppleEpochOffset;
  // Tested in 64 bits before the cast, which would otherwise drop the high bits and store a wrong
  // date without an error.
  if (sinceApple < std::numeric_limits<int32_t>::min() || sinceApple > std::numeric_limits<int32_t>::max()) {
    throw std::out_of_range("a plist date must lie within 32-bit seconds of 2001-01-01");
  }
  return plist_new_date(static_cast<int32_t>(sinceApple), 0);
}

// Extras go in first, so a named field that is set replaces an extra under the same key. The dict
// owns each value put into it, and the PlistPtr frees the whole tree if NewDate throws.
PlistPtr BuildDict(const InfoPlist& info) {
  PlistPtr dict(plist_new_dict());
  for (const auto& [key, value] : info.extra) plist_dict_set_item(dict.get(), key.c_str(), plist_new_string(value.c_str()));
  if (info.deviceName) plist_dict_set_item(dict.get(), "Device Name", plist_new_string(info.deviceName->c_str()));
  if (info.serialNumber) plist_dict_set_item(dict.get(), "Serial Number", plist_new_string(info.serialNumber->c_str()));
  if (info.lastBackupUnix) plist_dict_set_item(dict.get(), "Last Backup Date", NewDate(*info.lastBackupUnix));
  return dict;
}

}  // namespace

std::string EncodeInfoPlist(const InfoPlist& info, PlistFormat format) {
  return EncodePlist(BuildDict(info).get(), format);
}

}  // namespace kit
