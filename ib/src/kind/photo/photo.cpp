// Reading the photo assets of a backup and matching each to its image file.
#define KV_TRACKED_DELETE
#include "kind/photo/photo.h"

#include <memory>

#include "kind/path_match.h"
#include "kv_track.h"

namespace kvib {
namespace {

const char kSource[] = "src/kind/photo/photo";
constexpr int kNewLine = 113;
constexpr int kDeleteLine = 38;

// Image files lie only under these two folders; thumbnails elsewhere that end
// like an asset's path are not its file. A record goes to one asset only.
const MatchRule kAssetRule{{"Media/DCIM/", "Media/PhotoStreamsData/"}, RecordShare::FirstMatch};

}  // namespace

void GenericAssetDelete::operator()(GenericAsset* asset) const { kvDELETE(kSource, kDeleteLine, asset); }

void AssetRowCallback(std::vector<GenericAssetPtr>& assets, const Row& row) {
  GenericAssetPtr asset(new GenericAsset);
  kvNEW(kSource, kNewLine, asset.get());
  asset->queryPath = row.String(0);
  asset->fileName = row.String(1);
  asset->type = asset->queryPath.find("DCIM") != std::string::npos ? 1 : 0;
  assets.push_back(std::move(asset));
}

plist_t Photo::GetData(Mbdb* mbdb, int flag) {
  try {
    if (assets_.empty()) {
      manifest_ = mbdb;
      LoadAssets(FindSourceFile(mbdb, kDatabasePath));
      MatchAssets();
    }
    return BuildPlist(flag);
  } catch (...) {
    // Only an allocation can fail here; a half-matched list is dropped so
    // that the next query starts afresh.
    assets_.clear();
    return nullptr;
  }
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
