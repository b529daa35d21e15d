// Fixture Photos.sqlite: the photo database of a device, as far as the photo
// reader looks into it, with rows made from plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the photo database.
extern const char kPhotosDomain[];
extern const char kPhotosPath[];

// One asset; nullopt is an SQL NULL. The directory is relative to Media/,
// such as "DCIM/100APPLE"; the creation date is Apple seconds as a real number.
struct AssetRow {
  std::optional<std::string> directory;
  std::optional<std::string> fileName;
  int64_t kind = 0;  // 0 photo, 1 video
  std::optional<int64_t> width = 3264;
  std::optional<int64_t> height = 2448;
  std::optional<double> dateCreated;
};

// SQL text that creates ZGENERICASSET and fills it in one transaction, for
// Backup::AddDatabase or WriteSqlite. Asset i gets Z_PK i+1.
std::string PhotosDatabaseSql(const std::vector<AssetRow>& assets);

// Whether the asset lies in the camera roll (under DCIM/) rather than in the
// photo stream; its directory must be set.
bool InCameraRoll(const AssetRow& asset);
// Adds the asset's file to `backup` where the device keeps it: under Media/
// in the camera roll's domain or the photo stream's. Directory and file name
// must be set; returns the file's full path.
std::string AddAssetFile(Backup& backup, const AssetRow& asset, const std::string& content);

}  // namespace kit
