// SQL text of a fixture Photos.sqlite: the device's schema and its rows.
#include "kit/photo_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kPhotosDomain[] = "CameraRollDomain";
const char kPhotosPath[] = "Media/PhotoData/Photos.sqlite";

namespace {

// The photo stream's files lie outside the camera roll's domain.
constexpr char kPhotoStreamDomain[] = "MediaDomain";

constexpr char kSchema[] =
    "CREATE TABLE ZGENERICASSET (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZKIND INTEGER, ZWIDTH INTEGER, ZHEIGHT INTEGER, ZDATECREATED TIMESTAMP,"
    " ZDIRECTORY VARCHAR, ZFILENAME VARCHAR, ZUUID VARCHAR);\n"
    "CREATE INDEX ZGENERICASSET_ZKIND_INDEX ON ZGENERICASSET (ZKIND);\n";

std::string AssetValues(int64_t pk, const AssetRow& asset) {
  return SqlRow({std::to_string(pk), "3", "1", SqlLiteral(std::optional<int64_t>(asset.kind)), SqlLiteral(asset.width),
                 SqlLiteral(asset.height), SqlLiteral(asset.dateCreated), SqlLiteral(asset.directory),
                 SqlLiteral(asset.fileName), SqlLiteral("asset-" + std::to_string(pk))});
}

}  // namespace

std::string PhotosDatabaseSql(const std::vector<AssetRow>& assets) {
  std::string sql;
  AppendInserts(sql,
                "INSERT INTO ZGENERICASSET (Z_PK, Z_ENT, Z_OPT, ZKIND, ZWIDTH, ZHEIGHT, ZDATECREATED, ZDIRECTORY,"
                " ZFILENAME, ZUUID)",
                NumberedRows(assets, AssetValues));
  return InTransaction(kSchema, sql);
}

bool InCameraRoll(const AssetRow& asset) { return asset.directory->rfind("DCIM/", 0) == 0; }

std::string AddAssetFile(Backup& backup, const AssetRow& asset, const std::string& content) {
  return backup.AddFile(InCameraRoll(asset) ? kPhotosDomain : kPhotoStreamDomain,
                        "Media/" + *asset.directory + "/" + *asset.fileName, content);
}

}  // namespace kit
