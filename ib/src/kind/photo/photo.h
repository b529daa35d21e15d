// Reader of the photos: the assets of Photos.sqlite, each matched to its
// backed-up image file, handed out as camera roll (type 1) or photo stream (type 0).
#pragma once

#include <plist/plist.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kind/item_ptr.h"
#include "kind/kind.h"

namespace kvib {

// One photo asset.
class GenericAsset : public KvBase {
 public:
  static constexpr ItemSite kSite{"src/kind/photo/photo", 113, 38, Tracking::kTracked};

  std::string fileName;   // ZFILENAME
  std::string queryPath;  // ZDIRECTORY "/" ZFILENAME
  std::string path;       // full path of the matched backed-up file; empty while unmatched
  uint64_t size = 0;      // size of that file
  int32_t type = 0;       // 1 when the query path contains "DCIM", else 0
};

using GenericAssetPtr = ItemPtr<GenericAsset>;

class Photo : public Kind {
 public:
  Photo() = default;
  Photo(const Photo&) = delete;
  Photo& operator=(const Photo&) = delete;

  // The matched assets whose type equals `flag` (1 camera roll, 0 photo
  // stream), possibly none; NULL when no asset at all is known. The assets
  // are read and matched once, and both flags are served from them.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  static constexpr const char* kDatabasePath = "Media/PhotoData/Photos.sqlite";
  static constexpr const char* kAssetQuery =
      "select ZDIRECTORY || '/' || ZFILENAME,ZFILENAME from ZGENERICASSET "
      "where ZFILENAME is not null and ZDIRECTORY is not null";

 private:
  void LoadAssets(const std::string& path);
  void MatchAssets();
  plist_t BuildPlist(int flag) const;

  std::vector<GenericAssetPtr> assets_;
  Mbdb* manifest_ = nullptr;
};

// Turns one row of kAssetQuery into an asset appended to `assets`.
void AssetRowCallback(std::vector<GenericAssetPtr>& assets, const Row& row);

}  // namespace kvib
