// The two sample backups: the full one with every kind, the bare one with
// only its Info.plist, and the dates their parts share.
#include "kit/sample_backup.h"

#include <ctime>

#include "sample_parts.h"

namespace kit {

// Named like real backups: 40 hex digits of the device's identifier.
const char kSampleFullBackup[] = "5a3c8e1f0b2d4c6e8a0b1c2d3e4f5a6b7c8d9e0f";
const char kSampleBareBackup[] = "e0d1c2b3a4958677869504a3b2c1d0e1f2a3b4c5";

namespace sample {

int64_t UnixTime(int year, int month, int day, int hour, int minute) {
  struct tm parts {};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  return static_cast<int64_t>(timegm(&parts));
}

int64_t AppleTime(int year, int month, int day, int hour, int minute) {
  return UnixTime(year, month, day, hour, minute) - kAppleEpochOffset;
}

}  // namespace sample

namespace {

InfoPlist FullInfo() {
  InfoPlist info;
  info.deviceName = "Maya's Phone";
  info.serialNumber = "F17KQ2ABDTC1";
  info.lastBackupUnix = sample::UnixTime(2014, 9, 14, 19, 42);
  info.extra["Display Name"] = "Maya's Phone";
  info.extra["Product Type"] = "Phone5,2";
  info.extra["Product Version"] = "7.1.2";
  info.extra["Phone Number"] = "+1 (415) 555-0101";
  return info;
}

InfoPlist BareInfo() {
  InfoPlist info;
  info.deviceName = "Leo's Tablet";
  info.serialNumber = "DMPK31ABF182";
  info.lastBackupUnix = sample::UnixTime(2013, 3, 2, 8, 15);
  info.extra["Product Type"] = "Tablet3,4";
  info.extra["Product Version"] = "6.1.2";
  return info;
}

}  // namespace

SampleCounts WriteSampleBackups(const std::string& root) {
  SampleCounts counts;
  Backup full(root + kSampleFullBackup);
  full.WriteInfo(FullInfo());
  sample::AddPeople(full, counts);
  sample::AddDocuments(full, counts);
  sample::AddMedia(full, counts);
  full.WriteManifest();
  Backup bare(root + kSampleBareBackup);
  bare.WriteInfo(BareInfo(), PlistFormat::Binary);
  return counts;
}

}  // namespace kit
