// The sample's media: three voice memos and a dozen pictures in the camera
// roll and the photo stream, each with its file.
#include <random>
#include <string>
#include <vector>

#include "kit/photo_db.h"
#include "kit/recording_db.h"
#include "sample_parts.h"

namespace kit::sample {

namespace {

struct Memo {
  const char* name;  // the device names a memo after its start time
  int64_t date;
  double seconds;
};

// Bytes that start like an audio file; the program only copies them.
std::string AudioBytes(size_t size, uint32_t seed) {
  std::string bytes("\0\0\0\x20" "ftypM4A ", 12);
  std::mt19937 engine(seed);
  while (bytes.size() < size) bytes += static_cast<char>(engine() & 0xFF);
  return bytes;
}

void AddMemos(Backup& backup, SampleCounts& counts) {
  const Memo memos[] = {{"20120914 083012.m4a", AppleTime(2012, 9, 14, 15, 30), 42.6},
                        {"20130702 191545.m4a", AppleTime(2013, 7, 3, 2, 15), 185.2},
                        {"20140311 120008.m4a", AppleTime(2014, 3, 11, 19, 0), 9.8}};
  std::vector<MemoRow> rows;
  for (const Memo& memo : memos) {
    rows.push_back({double(memo.date), memo.seconds, MemoDevicePath(memo.name), std::nullopt});
  }
  backup.AddDatabase(kRecordingsDomain, kRecordingsPath, RecordingsDatabaseSql(rows));
  uint32_t seed = 1;
  for (const Memo& memo : memos) {
    AddMemoFile(backup, memo.name, AudioBytes(size_t(memo.seconds * 400), seed++));
  }
  counts.voiceMemos = int(rows.size());
}

struct Picture {
  const char* directory;  // relative to Media/
  const char* fileName;
  PictureDesign design;
  int64_t taken;
};

std::vector<Picture> Pictures() {
  const PictureFormat jpeg = PictureFormat::Jpeg;
  const PictureFormat png = PictureFormat::Png;
  const char* const camera = "DCIM/100APPLE";
  const char* const stream = "PhotoStreamsData/1/100APPLE";
  return {
      {camera, "IMG_0101.JPG", {1024, 768, 1, jpeg}, AppleTime(2012, 4, 7, 17, 5)},
      {camera, "IMG_0102.JPG", {768, 1024, 2, jpeg}, AppleTime(2012, 8, 18, 21, 40)},
      {camera, "IMG_0103.JPG", {1600, 600, 3, jpeg}, AppleTime(2012, 12, 24, 16, 10)},
      {camera, "IMG_0104.JPG", {800, 800, 4, jpeg}, AppleTime(2013, 4, 3, 12, 0)},
      {camera, "IMG_0105.PNG", {640, 1136, 5, png}, AppleTime(2013, 7, 6, 9, 30)},
      {camera, "IMG_0106.JPG", {1280, 720, 6, jpeg}, AppleTime(2013, 10, 12, 23, 55)},
      {camera, "IMG_0107.JPG", {480, 640, 7, jpeg}, AppleTime(2014, 2, 15, 18, 20)},
      {camera, "IMG_0108.PNG", {1136, 640, 8, png}, AppleTime(2014, 8, 31, 19, 0)},
      {stream, "IMG_0201.JPG", {960, 640, 9, jpeg}, AppleTime(2013, 1, 20, 14, 45)},
      {stream, "IMG_0202.JPG", {640, 960, 10, jpeg}, AppleTime(2013, 6, 9, 10, 0)},
      {stream, "IMG_0203.PNG", {512, 512, 11, png}, AppleTime(2014, 1, 2, 11, 11)},
      {stream, "IMG_0204.JPG", {320, 240, 12, jpeg}, AppleTime(2014, 5, 25, 20, 30)},
  };
}

void AddPhotos(Backup& backup, SampleCounts& counts) {
  const std::vector<Picture> pictures = Pictures();
  std::vector<AssetRow> assets;
  for (const Picture& picture : pictures) {
    AssetRow asset;
    asset.directory = picture.directory;
    asset.fileName = picture.fileName;
    asset.width = picture.design.width;
    asset.height = picture.design.height;
    asset.dateCreated = double(picture.taken);
    assets.push_back(asset);
  }
  backup.AddDatabase(kPhotosDomain, kPhotosPath, PhotosDatabaseSql(assets));
  const PictureEncoder encoder;
  for (size_t i = 0; i < assets.size(); ++i) {
    AddAssetFile(backup, assets[i], encoder.Draw(pictures[i].design));
    ++(InCameraRoll(assets[i]) ? counts.cameraRoll : counts.photoStream);
  }
}

}  // namespace

void AddMedia(Backup& backup, SampleCounts& counts) {
  AddMemos(backup, counts);
  AddPhotos(backup, counts);
}

}  // namespace kit::sample
