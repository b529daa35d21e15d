// The large backup: its Info.plist, the kinds' parts, the realistic records
// around them and the manifest.
#include "kit/large_backup.h"

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "large_parts.h"

namespace kit {

const char kLargeBackupName[] = "0b5e7a1c9d3f2e4a6b8c0d1e2f3a4b5c6d7e8f90";

namespace large {

Filler::Filler(std::vector<ManifestRecord> records, size_t kindRecords)
    : records_(std::move(records)), kindRecords_(kindRecords) {}

void Filler::Top(Backup& backup) {
  const size_t kindsSoFar = backup.records().size() - next_;
  const size_t due = kindRecords_ == 0 ? records_.size() : kindsSoFar * records_.size() / kindRecords_;
  while (next_ < due && next_ < records_.size()) backup.AddRecord(std::move(records_[next_++]));
}

void Filler::Finish(Backup& backup) {
  while (next_ < records_.size()) backup.AddRecord(std::move(records_[next_++]));
}

size_t KindRecordCount(const LargeBackupSizes& sizes) { return 9 + sizes.voiceMemos + sizes.photos; }

}  // namespace large

namespace {

constexpr uint32_t kFillerSeed = 20130501;

// The kinds' files lie in folders and under names that the realistic records
// never use, so a repeat would be a fault of this generator: it throws.
void CheckUnique(const std::vector<ManifestRecord>& records) {
  std::unordered_set<std::string> seen;
  seen.reserve(records.size());
  for (const ManifestRecord& record : records) {
    if (!seen.insert(record.domain + '\0' + record.path).second) {
      throw std::logic_error("the large backup repeats " + record.domain + "-" + record.path);
    }
  }
}

InfoPlist LargeInfo() {
  InfoPlist info;
  info.deviceName = "Benchmark Phone";
  info.serialNumber = "C39LB0000001";
  info.lastBackupUnix = 1418342400;  // 2014-12-12 UTC
  info.extra["Product Type"] = "Phone6,1";
  info.extra["Product Version"] = "7.1.2";
  return info;
}

}  // namespace

void WriteLargeBackup(Backup& backup, const LargeBackupSizes& sizes) {
  const size_t kindRecords = large::KindRecordCount(sizes);
  const size_t fillerCount = sizes.manifestRecords > kindRecords ? sizes.manifestRecords - kindRecords : 0;
  large::Filler filler(RealisticRecords(fillerCount, kFillerSeed), kindRecords);
  backup.WriteInfo(LargeInfo(), PlistFormat::Binary);
  large::AddPeople(backup, sizes, filler);
  large::AddDocuments(backup, sizes, filler);
  large::AddMedia(backup, sizes, filler);
  filler.Finish(backup);
  CheckUnique(backup.records());
  backup.WriteManifest();
}

}  // namespace kit
