// The large backup's media: voice memos and photos, each with a small file
// under the path that the device gives it.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "kit/photo_db.h"
#include "kit/recording_db.h"
#include "large_parts.h"

namespace kit::large {

namespace {

// The realistic records name their memos after days of 2013 and their
// camera and stream folders 100-109 and 1000-1004; these stay clear of them.
constexpr unsigned kFirstCameraFolder = 110;
constexpr unsigned kPhotosPerFolder = 1000;
constexpr unsigned kFirstStream = 2000;
constexpr unsigned kPhotosPerStream = 2500;
constexpr int64_t kSecondsBetweenMemos = 6007;  // 5,000 memos fit into 2012

// "20120315 101500.m4a": the device names a memo after its start time.
std::string MemoName(int64_t appleSeconds) {
  const time_t unix = time_t(appleSeconds + kAppleEpochOffset);
  struct tm parts {};
  gmtime_r(&unix, &parts);
  char name[32];
  std::strftime(name, sizeof name, "%Y%m%d %H%M%S.m4a", &parts);
  return name;
}

void AddMemos(Backup& backup, const LargeBackupSizes& sizes, Filler& filler) {
  Engine engine(7);
  std::vector<MemoRow> memos;
  std::vector<std::string> names;
  for (size_t i = 0; i < sizes.voiceMemos; ++i) {
    const int64_t date = kFirstAppleSecond + int64_t(i) * kSecondsBetweenMemos;
    names.push_back(MemoName(date));
    memos.push_back({double(date), 5.0 + Below(engine, 600) + 0.25, MemoDevicePath(names.back()), std::nullopt});
  }
  backup.AddDatabase(kRecordingsDomain, kRecordingsPath, RecordingsDatabaseSql(memos));
  filler.Top(backup);
  for (const std::string& name : names) {
    AddMemoFile(backup, name, "voice memo " + name);
    filler.Top(backup);
  }
}

// Four in five photos lie in the camera roll, the rest in the photo stream.
AssetRow MakeAsset(size_t i, size_t count) {
  const size_t cameraCount = count - count / 5;
  AssetRow asset;
  char text[64];
  if (i < cameraCount) {
    std::snprintf(text, sizeof text, "DCIM/%03uAPPLE", kFirstCameraFolder + unsigned(i / kPhotosPerFolder));
  } else {
    const size_t j = i - cameraCount;
    std::snprintf(text, sizeof text, "PhotoStreamsData/%u/100APPLE", kFirstStream + unsigned(j / kPhotosPerStream));
  }
  asset.directory = text;
  std::snprintf(text, sizeof text, "IMG_%04u.JPG", unsigned(i % 9999 + 1));
  asset.fileName = text;
  asset.dateCreated = double(SpreadTime(i, count));
  if (i % 3 == 0) {
    asset.width = 2448;
    asset.height = 3264;
  }
  return asset;
}

void AddPhotos(Backup& backup, const LargeBackupSizes& sizes, Filler& filler) {
  std::vector<AssetRow> assets;
  assets.reserve(sizes.photos);
  for (size_t i = 0; i < sizes.photos; ++i) assets.push_back(MakeAsset(i, sizes.photos));
  backup.AddDatabase(kPhotosDomain, kPhotosPath, PhotosDatabaseSql(assets));
  filler.Top(backup);
  for (size_t i = 0; i < assets.size(); ++i) {
    AddAssetFile(backup, assets[i], "image " + std::to_string(i));
    filler.Top(backup);
  }
}

}  // namespace

void AddMedia(Backup& backup, const LargeBackupSizes& sizes, Filler& filler) {
  AddMemos(backup, sizes, filler);
  AddPhotos(backup, sizes, filler);
}

}  // namespace kit::large
