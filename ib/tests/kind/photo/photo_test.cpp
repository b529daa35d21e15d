// The photo reader: assets of both groups, matching to image files at path
// boundaries under the two media folders, caching, and unreadable backups.
#include "kind/photo/photo.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "kit/photo_db.h"
#include "kit/plist_read.h"
#include "kv_track.h"

namespace kvib {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

constexpr char kDomain[] = "CameraRollDomain";
constexpr int kCameraRoll = 1;
constexpr int kPhotoStream = 0;

// One backup with a photo database, read through one reader.
class PhotoBackup {
 public:
  std::string AddAssets(const std::vector<kit::AssetRow>& assets, kit::Journal journal = kit::Journal::Rollback) {
    return backup.AddDatabase(kDomain, Photo::kDatabasePath, kit::PhotosDatabaseSql(assets), journal);
  }
  std::string FileOf(const std::string& path) const { return backup.folder() + kit::HashedName(kDomain, path); }

  Mbdb* Load() {
    if (!loaded_) {
      backup.WriteManifest();
      EXPECT_TRUE(mbdb.Load(backup.folder().c_str()));
      loaded_ = true;
    }
    return &mbdb;
  }

  // The reader's result for `flag` as rows; nullopt for NULL.
  std::optional<Rows> Read(int flag, Mbdb* from) {
    PlistPtr result(reader.GetData(from, flag));
    if (!result) return std::nullopt;
    return kit::DictRows(static_cast<plist_t>(result.get()));
  }
  std::optional<Rows> Read(int flag) { return Read(flag, Load()); }

  kit::TempDir dir{"kv photos %#?"};
  kit::Backup backup{dir.path() + "/0123abcd"};
  Mbdb mbdb;
  Photo reader;

 private:
  bool loaded_ = false;
};

kit::AssetRow AssetIn(std::string directory, std::string fileName) {
  kit::AssetRow row;
  row.directory = std::move(directory);
  row.fileName = std::move(fileName);
  return row;
}

std::map<std::string, std::string> Expected(const std::string& fileName, const std::string& path,
                                            const std::string& size, const std::string& type,
                                            const std::string& queryPath) {
  return {{"file_name", fileName}, {"path", path}, {"size", size}, {"type", type}, {"query_path", queryPath}};
}

TEST(Photo, GivesEachGroupItsMatchedAssets) {
  PhotoBackup photos;
  photos.AddAssets({
      AssetIn("DCIM/100APPLE", "IMG_0001.JPG"), AssetIn("PhotoStreamsData/1234/100APPLE", "IMG_0002.JPG"),
      AssetIn("DCIM/100APPLE", "IMG_0003.JPG"), AssetIn("DCIM/100APPLE", "IMG_0004.JPG"),  // no record: left out
  });
  photos.backup.AddFile(kDomain, "Media/DCIM/100APPLE/IMG_0001.JPG", "jpeg-1");
  photos.backup.AddFile(kDomain, "Media/PhotoStreamsData/1234/100APPLE/IMG_0002.JPG", "jpeg-22");
  kit::ManifestRecord withoutFile;  // a record whose file the backup lacks
  withoutFile.domain = kDomain;
  withoutFile.path = "Media/DCIM/100APPLE/IMG_0003.JPG";
  photos.backup.AddRecord(withoutFile);

  PlistPtr camera(photos.reader.GetData(photos.Load(), kCameraRoll));
  ASSERT_TRUE(camera);
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(static_cast<plist_t>(camera.get()), 0)),
            (std::vector<std::string>{"file_name", "path", "size", "type", "query_path"}));
  EXPECT_EQ(kit::DictRows(static_cast<plist_t>(camera.get())),
            (Rows{Expected("IMG_0001.JPG", photos.FileOf("Media/DCIM/100APPLE/IMG_0001.JPG"), "6", "1",
                           "DCIM/100APPLE/IMG_0001.JPG"),
                  Expected("IMG_0003.JPG", photos.FileOf("Media/DCIM/100APPLE/IMG_0003.JPG"), "0", "1",
                           "DCIM/100APPLE/IMG_0003.JPG")}));
  EXPECT_EQ(photos.Read(kPhotoStream),
            (Rows{Expected("IMG_0002.JPG", photos.FileOf("Media/PhotoStreamsData/1234/100APPLE/IMG_0002.JPG"), "7", "0",
                           "PhotoStreamsData/1234/100APPLE/IMG_0002.JPG")}));
}

TEST(Photo, MatchesAQueryPathOnlyAtAPathBoundaryUnderTheMediaFolders) {
  const kit::AssetRow camera = AssetIn("DCIM/100APPLE", "A.JPG");
  const kit::AssetRow bare = AssetIn("100APPLE", "A.JPG");  // a suffix of the camera asset's path
  struct Case {
    const char* what;
    std::vector<kit::AssetRow> assets;
    std::vector<std::string> records;
    std::vector<int> matched;  // per asset: the index of its record, or -1
  } cases[] = {
      {"camera folder", {camera}, {"Media/DCIM/100APPLE/A.JPG"}, {0}},
      {"deeper below the folder", {bare}, {"Media/DCIM/x/100APPLE/A.JPG"}, {0}},
      {"photo stream folder", {bare}, {"Media/PhotoStreamsData/9/100APPLE/A.JPG"}, {0}},
      {"directory is a suffix", {bare}, {"Media/DCIM/X100APPLE/A.JPG"}, {-1}},
      {"name is a prefix", {camera}, {"Media/DCIM/100APPLE/A.JPG.bak"}, {-1}},
      {"name is a suffix", {camera}, {"Media/DCIM/100APPLE/AA.JPG"}, {-1}},
      {"other case", {camera}, {"Media/DCIM/100APPLE/a.jpg"}, {-1}},
      {"thumbnail folder", {camera}, {"Media/PhotoData/Thumbs/DCIM/100APPLE/A.JPG"}, {-1}},
      {"outside Media", {camera}, {"DCIM/100APPLE/A.JPG"}, {-1}},
      {"last of two records",
       {camera},
       {"Media/DCIM/100APPLE/A.JPG", "Media/PhotoStreamsData/DCIM/100APPLE/A.JPG"},
       {1}},
      {"one record, two assets: the first", {bare, camera}, {"Media/DCIM/100APPLE/A.JPG"}, {0, -1}},
      {"one record, two assets: the first, other order", {camera, bare}, {"Media/DCIM/100APPLE/A.JPG"}, {0, -1}},
      {"equal query paths: the first", {camera, camera}, {"Media/DCIM/100APPLE/A.JPG"}, {0, -1}},
      {"each asset its own record",
       {camera, bare},
       {"Media/PhotoStreamsData/1/100APPLE/A.JPG", "Media/DCIM/100APPLE/A.JPG"},
       {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhotoBackup photos;
    photos.AddAssets(c.assets);
    for (const std::string& record : c.records) photos.backup.AddFile(kDomain, record, record);

    // Results hold matched assets only, in list order; both groups together.
    std::vector<std::string> got;
    for (int flag : {kCameraRoll, kPhotoStream}) {
      const std::optional<Rows> rows = photos.Read(flag);
      ASSERT_TRUE(rows);
      for (const auto& row : *rows) got.push_back(row.at("query_path") + " " + row.at("path"));
    }
    std::vector<std::string> want;
    for (int pass : {kCameraRoll, kPhotoStream}) {
      for (size_t i = 0; i < c.assets.size(); ++i) {
        const std::string queryPath = *c.assets[i].directory + "/" + *c.assets[i].fileName;
        const bool camera = queryPath.find("DCIM") != std::string::npos;
        if (c.matched[i] >= 0 && camera == (pass == kCameraRoll)) {
          want.push_back(queryPath + " " + photos.FileOf(c.records[c.matched[i]]));
        }
      }
    }
    EXPECT_EQ(got, want);
  }
}

TEST(Photo, CountsAsCameraRollWhatHoldsDcimInCapitals) {
  PhotoBackup photos;
  photos.AddAssets({
      AssetIn("PhotoStreamsData/1/100APPLE", "DCIM_1.JPG"),
      AssetIn("PhotoStreamsData/1/dcim", "IMG_2.JPG"),
      AssetIn("DCIM/100APPLE", "IMG_3.JPG"),
  });
  for (const char* record : {"Media/PhotoStreamsData/1/100APPLE/DCIM_1.JPG", "Media/PhotoStreamsData/1/dcim/IMG_2.JPG",
                             "Media/DCIM/100APPLE/IMG_3.JPG"}) {
    photos.backup.AddFile(kDomain, record, "x");
  }
  auto queryPaths = [&](int flag) {
    std::vector<std::string> paths;
    for (const auto& row : photos.Read(flag).value_or(Rows{}))
      paths.push_back(row.at("query_path") + ":" + row.at("type"));
    return paths;
  };
  EXPECT_EQ(queryPaths(kCameraRoll),
            (std::vector<std::string>{"PhotoStreamsData/1/100APPLE/DCIM_1.JPG:1", "DCIM/100APPLE/IMG_3.JPG:1"}));
  EXPECT_EQ(queryPaths(kPhotoStream), (std::vector<std::string>{"PhotoStreamsData/1/dcim/IMG_2.JPG:0"}));
  EXPECT_EQ(queryPaths(7), std::vector<std::string>{});  // no group of that number
}

TEST(Photo, GivesNullForBothGroupsWhenNoAssetIsKnown) {
  kit::AssetRow noDirectory = AssetIn("DCIM/100APPLE", "A.JPG");
  noDirectory.directory.reset();
  kit::AssetRow noName = AssetIn("DCIM/100APPLE", "B.JPG");
  noName.fileName.reset();
  struct Case {
    const char* what;
    std::function<void(PhotoBackup&)> make;
  } cases[] = {
      {"no record", [](PhotoBackup& p) { p.backup.AddFile(kDomain, "Media/DCIM/100APPLE/A.JPG", "x"); }},
      {"not SQLite",
       [](PhotoBackup& p) { p.backup.AddFile(kDomain, Photo::kDatabasePath, "not a database, just text"); }},
      {"no asset table",
       [](PhotoBackup& p) { p.backup.AddDatabase(kDomain, Photo::kDatabasePath, "create table ZASSET(ZFILENAME);"); }},
      {"other columns",
       [](PhotoBackup& p) {
         p.backup.AddDatabase(kDomain, Photo::kDatabasePath,
                              "create table ZGENERICASSET(ZFILENAME); insert into ZGENERICASSET values('A.JPG');");
       }},
      {"only NULL directories and names",
       [&](PhotoBackup& p) {
         p.AddAssets({noDirectory, noName});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhotoBackup photos;
    c.make(photos);
    photos.backup.AddFile(kDomain, "Media/DCIM/100APPLE/B.JPG", "x");
    EXPECT_EQ(photos.Read(kCameraRoll), std::nullopt);
    EXPECT_EQ(photos.Read(kPhotoStream), std::nullopt);
  }
}

TEST(Photo, GivesEmptyArraysWhenNoAssetHasAFile) {
  PhotoBackup photos;
  kit::AssetRow noName = AssetIn("DCIM/100APPLE", "B.JPG");
  noName.fileName.reset();  // left out by the query, so its file does not count
  photos.AddAssets({AssetIn("DCIM/100APPLE", "A.JPG"), AssetIn("PhotoStreamsData/1", "C.JPG"), noName});
  photos.backup.AddFile(kDomain, "Media/PhotoData/Thumbs/DCIM/100APPLE/A.JPG", "thumb");
  photos.backup.AddFile(kDomain, "Media/DCIM/100APPLE/B.JPG", "x");
  EXPECT_EQ(photos.Read(kCameraRoll), Rows{});
  EXPECT_EQ(photos.Read(kPhotoStream), Rows{});
}

TEST(Photo, OneLoadServesBothGroupsAndOwnsTheAssetsTracked) {
  const long before = KvLeakCount();
  {
    PhotoBackup photos;
    const std::string database = photos.AddAssets({AssetIn("DCIM/1", "A.JPG"), AssetIn("PhotoStreamsData/1", "B.JPG")});
    photos.backup.AddFile(kDomain, "Media/DCIM/1/A.JPG", "a");
    photos.backup.AddFile(kDomain, "Media/PhotoStreamsData/1/B.JPG", "b");
    Mbdb empty;  // a manifest without records: nothing loads, and the next call tries again
    EXPECT_EQ(photos.Read(kCameraRoll, &empty), std::nullopt);

    const std::optional<Rows> camera = photos.Read(kCameraRoll);
    ASSERT_TRUE(camera);
    EXPECT_EQ(KvLeakCount(), before + 2);
    kit::WriteFile(database, "gone");  // not read again
    const std::optional<Rows> stream = photos.Read(kPhotoStream);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->size(), 1u);
    EXPECT_EQ(photos.Read(kCameraRoll), camera);
  }
  EXPECT_EQ(KvLeakCount(), before);
}

TEST(Photo, ReadingLeavesTheBackupTreeByteIdentical) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    PhotoBackup photos;
    photos.AddAssets({AssetIn("DCIM/1", "A.JPG")}, journal);
    photos.backup.AddFile(kDomain, "Media/DCIM/1/A.JPG", "abc");
    Mbdb* mbdb = photos.Load();
    const std::string before = kit::TreeDigest(photos.dir.path());
    const std::optional<Rows> rows = photos.Read(kCameraRoll, mbdb);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->at(0).at("size"), "3");
    EXPECT_EQ(kit::TreeDigest(photos.dir.path()), before) << (journal == kit::Journal::Wal ? "WAL" : "rollback");
  }
}

}  // namespace
}  // namespace kvib
