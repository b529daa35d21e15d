// Reading the photo assets of a backup and matching each to its image file.
#include "kind/photo/photo.h"

#include <utility>

#include "kind/load_once.h"
#include "kind/path_match.h"

namespace kvib {
namespace {

// Image files lie only under these two folders; thumbnails elsewhere that end
// like an asset's path are not its file. A record goes to one asset only.
const MatchRule kAssetRule{{"Media/DCIM/", "Media/PhotoStreamsData/"}, RecordShare::FirstMatch};

}  // namespace

void AssetRowCallback(std::vector<GenericAssetPtr>& assets, const Row& row) {
  GenericAssetPtr asset = NewItem<GenericAsset>();
  asset->queryPath = row.String(0);
  asset->fileName = row.String(1);
  asset->type = asset->queryPath.find("DCIM") != std::string::npos ? 1 : 0;
  assets.push_back(std::move(asset));
}

plist_t Photo::GetData(Mbdb* mbdb, int flag) {
  return LoadOnce(
      assets_, mbdb, kDatabasePath,
      [this, mbdb](const std::string& path) {
        manifest_ = mbdb;
        LoadAssets(path);
        MatchAssets();
      },
      [this, flag] { return BuildPlist(flag); });
}

void Photo::LoadAssets(const std::string& path) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  RunQuery(db.get(), kAssetQuery, [this](const Row& row) { AssetRowCallback(assets_, row); });
}

void Photo::MatchAssets() { MatchItemFiles(manifest_, assets_, &GenericAsset::queryPath, kAssetRule); }

plist_t Photo::BuildPlist(int flag) const {
  if (assets_.empty()) return nullptr;
  PlistPtr array(plist_new_array());
  for (const GenericAssetPtr& entry : assets_) {
    const GenericAsset* asset = KvCheck(entry.get());
    if (asset->type != flag || asset->path.empty()) continue;
    plist_t dict = plist_new_dict();
    DictSetString(dict, "file_name", asset->fileName);
    DictSetString(dict, "path", asset->path);
    plist_dict_set_item(dict, "size", plist_new_uint(asset->size));
    plist_dict_set_item(dict, "type", plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(asset->type))));
    DictSetString(dict, "query_path", asset->queryPath);
    plist_array_append_item(array.get(), dict);
  }
  return array.release();
}

}  // namespace kvib
