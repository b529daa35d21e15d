// The pieces of the large backup: the spreading of realistic records among
// the kinds' files, and one writer per group of kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "kit/backup_kit.h"
#include "kit/large_backup.h"

namespace kit::large {

// 2012-01-01 00:00:00 UTC in Apple seconds, and the three years after it:
// the time of the old-format backups.
constexpr int64_t kFirstAppleSecond = 347068800;
constexpr int64_t kThreeYears = 1096 * 86400;

// Time `i` of `count`, spread evenly over the three years.
inline int64_t SpreadTime(size_t i, size_t count) {
  return kFirstAppleSecond + int64_t(i) * kThreeYears / int64_t(count);
}

// One engine per part, so that each part is reproducible on its own.
using Engine = std::mt19937;

inline uint32_t Below(Engine& engine, uint32_t n) { return engine() % n; }

template <typename T, size_t N>
const T& Pick(Engine& engine, const T (&items)[N]) {
  return items[Below(engine, N)];
}

// Spreads the realistic records evenly among the kinds' own, as a device's
// manifest mixes its domains.
class Filler {
 public:
  Filler(std::vector<ManifestRecord> records, size_t kindRecords);

  // Adds realistic records until their share of the manifest so far is their
  // share of the whole.
  void Top(Backup& backup);
  // Adds the records that are left.
  void Finish(Backup& backup);

 private:
  std::vector<ManifestRecord> records_;
  size_t next_ = 0;
  size_t kindRecords_;
};

// The records of the kinds' own files: nine databases and property lists,
// and one file per voice memo and photo.
size_t KindRecordCount(const LargeBackupSizes& sizes);

// Address book, call log and messages, which share the people's numbers.
void AddPeople(Backup& backup, const LargeBackupSizes& sizes, Filler& filler);
// Notes, Safari bookmarks and history, calendar.
void AddDocuments(Backup& backup, const LargeBackupSizes& sizes, Filler& filler);
// Voice memos and photos with their files.
void AddMedia(Backup& backup, const LargeBackupSizes& sizes, Filler& filler);

}  // namespace kit::large
