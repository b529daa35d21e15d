// SQL text of a fixture Photos.sqlite: the device's schema and one insert per row.
#include "kit/photo_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kPhotosDomain[] = "CameraRollDomain";
const char kPhotosPath[] = "Media/PhotoData/Photos.sqlite";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE ZGENERICASSET (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZKIND INTEGER, ZWIDTH INTEGER, ZHEIGHT INTEGER, ZDATECREATED TIMESTAMP,"
    " ZDIRECTORY VARCHAR, ZFILENAME VARCHAR, ZUUID VARCHAR);\n"
    "CREATE INDEX ZGENERICASSET_ZKIND_INDEX ON ZGENERICASSET (ZKIND);\n";

void AppendAsset(std::string& sql, int64_t pk, const AssetRow& asset) {
  sql +=
      "INSERT INTO ZGENERICASSET (Z_PK, Z_ENT, Z_OPT, ZKIND, ZWIDTH, ZHEIGHT, ZDATECREATED, ZDIRECTORY,"
      " ZFILENAME, ZUUID) VALUES (";
  sql += std::to_string(pk) + ", 3, 1, " + SqlLiteral(std::optional<int64_t>(asset.kind)) + ", ";
  sql += SqlLiteral(asset.width) + ", " + SqlLiteral(asset.height) + ", " + SqlLiteral(asset.dateCreated) + ", ";
  sql += SqlLiteral(asset.directory) + ", " + SqlLiteral(asset.fileName) + ", 'asset-" + std::to_string(pk) + "');\n";
}

}  // namespace

std::string PhotosDatabaseSql(const std::vector<AssetRow>& assets) {
  std::string sql = kSchema;
  sql += "BEGIN;\n";
  for (size_t i = 0; i < assets.size(); ++i) AppendAsset(sql, static_cast<int64_t>(i) + 1, assets[i]);
  sql += "COMMIT;\n";
  return sql;
}

}  // namespace kit
