// SQL text of a fixture Recordings.db: the device's schema and one insert per row.
#include "kit/recording_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kRecordingsDomain[] = "MediaDomain";
const char kRecordingsPath[] = "Media/Recordings/Recordings.db";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE ZRECORDING (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZFLAGS INTEGER, ZDATE TIMESTAMP, ZDURATION FLOAT, ZCUSTOMLABEL VARCHAR, ZPATH VARCHAR);\n";

void AppendMemo(std::string& sql, int64_t pk, const MemoRow& memo) {
  sql += "INSERT INTO ZRECORDING (Z_PK, Z_ENT, Z_OPT, ZFLAGS, ZDATE, ZDURATION, ZCUSTOMLABEL, ZPATH) VALUES (";
  sql += std::to_string(pk) + ", 1, 1, 0, " + SqlLiteral(memo.date) + ", " + SqlLiteral(memo.duration) + ", ";
  sql += SqlLiteral(memo.label) + ", " + SqlLiteral(memo.path) + ");\n";
}

}  // namespace

std::string RecordingsDatabaseSql(const std::vector<MemoRow>& memos) {
  std::string sql = kSchema;
  sql += "BEGIN;\n";
  for (size_t i = 0; i < memos.size(); ++i) AppendMemo(sql, static_cast<int64_t>(i) + 1, memos[i]);
  sql += "COMMIT;\n";
  return sql;
}

}  // namespace kit
