// Reproducible manifest records with the domains, paths and sizes of a real device.
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>

#include "kit/backup_kit.h"

namespace kit {

namespace {

constexpr uint32_t kFirstTime = 1356998400;  // 2013-01-01 UTC
constexpr uint32_t kTwoYears = 2 * 365 * 86400;
constexpr std::array<const char*, 8> kApps = {"notes", "maps", "reader", "weather", "chat", "game", "camera", "music"};

// Small helpers over one engine, so that a seed always gives the same records
// whatever the standard library's distributions do. Draws are made one per
// statement, never two in one call's arguments, whose order C++ leaves open.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  uint32_t Below(uint32_t n) { return engine_() % n; }
  bool Percent(uint32_t p) { return Below(100) < p; }
  std::string Bytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; i += 4) {
      uint32_t word = engine_();
      for (size_t j = i; j < count && j < i + 4; ++j, word >>= 8) bytes[j] = static_cast<char>(word & 0xFF);
    }
    return bytes;
  }
  const char* App() { return kApps[Below(kApps.size())]; }

 private:
  std::mt19937 engine_;
};

template <typename... Args>
std::string Print(const char* format, Args... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

struct Place {
  std::string domain;
  std::string path;
  uint64_t typicalSize;
};

Place CameraRoll(Random& rng, size_t i) {
  unsigned folder = 100 + static_cast<unsigned>(i / 9999 % 10);
  unsigned number = static_cast<unsigned>(i % 9999 + 1);
  if (rng.Percent(30)) {
    return {"CameraRollDomain", Print("Media/PhotoData/Thumbnails/V2/DCIM/%03uAPPLE/IMG_%04u.JPG/5005.JPG", folder, number),
            40000};
  }
  const char* ext = rng.Percent(10) ? "MOV" : "JPG";
  return {"CameraRollDomain", Print("Media/DCIM/%03uAPPLE/IMG_%04u.%s", folder, number, ext), 2500000};
}

Place Media(Random& rng, size_t i) {
  if (rng.Percent(50)) {
    uint32_t month = rng.Below(12) + 1;
    uint32_t day = rng.Below(28) + 1;
    return {"MediaDomain", Print("Media/Recordings/2013%02u%02u %06zu.m4a", month, day, i % 1000000), 600000};
  }
  return {"MediaDomain", Print("Media/PhotoStreamsData/%u/100APPLE/IMG_%04zu.JPG", 1000 + rng.Below(5), i % 9999 + 1),
          1800000};
}

Place Home(Random& rng, size_t i) {
  switch (rng.Below(4)) {
    case 0:
      return {"HomeDomain", Print("Library/Preferences/com.example.%s.plist", rng.App()), 2000};
    case 1:
      return {"HomeDomain", Print("Library/Caches/com.example.%s/Cache_%zu.db", rng.App(), i), 90000};
    case 2: {
      uint32_t bucket = rng.Below(256);
      uint32_t sub = rng.Below(16);
      return {"HomeDomain", Print("Library/SMS/Attachments/%02x/%02u/IMG_%04zu.JPG", bucket, sub, i % 9999), 700000};
    }
    default:
      return {"HomeDomain", Print("Library/Cookies/Cookies_%zu.binarycookies", i), 4000};
  }
}

Place App(Random& rng, size_t i) {
  std::string domain = Print("AppDomain-com.example.%s", rng.App());
  switch (rng.Below(3)) {
    case 0:
      return {domain, Print("Documents/file_%zu.dat", i), 30000};
    case 1:
      return {domain, Print("Library/Preferences/%s.plist", domain.c_str() + 10), 1500};
    default:
      return {domain, Print("Library/Caches/Snapshots/snapshot_%zu.png", i), 150000};
  }
}

Place AnyPlace(Random& rng, size_t i) {
  uint32_t roll = rng.Below(100);
  if (roll < 30) return CameraRoll(rng, i);
  if (roll < 45) return Media(rng, i);
  if (roll < 70) return Home(rng, i);
  if (roll < 95) return App(rng, i);
  if (roll < 98) return {"SystemPreferencesDomain", Print("SystemConfiguration/preferences_%zu.plist", i), 3000};
  return {"KeychainDomain", "keychain-backup.plist", 20000};
}

void MakeDirectory(ManifestRecord& record) {
  // A folder record names the folder that holds the generated path.
  size_t slash = record.path.rfind('/');
  if (slash != std::string::npos) record.path.resize(slash);
  record.mode = 040755;
  record.size = 0;
}

void MakeFile(ManifestRecord& record, Random& rng, uint64_t typicalSize) {
  record.mode = 0100644;
  record.size = typicalSize / 2 + rng.Below(static_cast<uint32_t>(typicalSize));
  record.dataHash = rng.Bytes(20);
  if (record.domain == "KeychainDomain") record.encryptionKey = rng.Bytes(40);
  if (rng.Percent(4)) record.properties.emplace_back("com.example.assets.UUID", rng.Bytes(16));
  if (rng.Percent(2)) record.properties.emplace_back("com.example.label", "Camera");
}

void MakeLink(ManifestRecord& record) {
  record.mode = 0120755;
  record.linkTarget = "/private/var/mobile/" + record.path;
}

ManifestRecord MakeRecord(Random& rng, size_t i) {
  Place place = AnyPlace(rng, i);
  ManifestRecord record;
  record.domain = std::move(place.domain);
  record.path = std::move(place.path);
  record.inode = 100000 + i;
  record.modifiedTime = kFirstTime + rng.Below(kTwoYears);
  record.createdTime = record.modifiedTime - rng.Below(86400);
  record.accessedTime = record.modifiedTime + rng.Below(86400);
  uint32_t kind = rng.Below(100);
  if (kind < 12) {
    MakeDirectory(record);
  } else if (kind < 13) {
    MakeLink(record);
  } else {
    MakeFile(record, rng, place.typicalSize);
  }
  return record;
}

}  // namespace

std::vector<ManifestRecord> RealisticRecords(size_t count, uint32_t seed) {
  Random rng(seed);
  std::vector<ManifestRecord> records;
  records.reserve(count);
  // A device backs up each (domain, path) once. A repeated draw is drawn
  // again: a good share of the places name their file after the record's
  // index, so a fresh one comes within a few draws.
  std::unordered_set<std::string> taken;
  taken.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    ManifestRecord record = MakeRecord(rng, i);
    while (!taken.insert(record.domain + '\0' + record.path).second) record = MakeRecord(rng, i);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace kit
