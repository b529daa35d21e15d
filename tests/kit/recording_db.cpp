// SQL text of a fixture Recordings.db: the device's schema and its rows.
#include "kit/recording_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kRecordingsDomain[] = "MediaDomain";
const char kRecordingsPath[] = "Media/Recordings/Recordings.db";

namespace {

// Where the device keeps the memo files, relative to its /var/mobile.
constexpr char kMemoFolder[] = "Media/Recordings/";

constexpr char kSchema[] =
    "CREATE TABLE ZRECORDING (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,"
    " ZFLAGS INTEGER, ZDATE TIMESTAMP, ZDURATION FLOAT, ZCUSTOMLABEL VARCHAR, ZPATH VARCHAR);\n";

std::string MemoValues(int64_t pk, const MemoRow& memo) {
  return SqlRow({std::to_string(pk), "1", "1", "0", SqlLiteral(memo.date), SqlLiteral(memo.duration),
                 SqlLiteral(memo.label), SqlLiteral(memo.path)});
}

}  // namespace

std::string RecordingsDatabaseSql(const std::vector<MemoRow>& memos) {
  std::string sql;
  AppendInserts(sql, "INSERT INTO ZRECORDING (Z_PK, Z_ENT, Z_OPT, ZFLAGS, ZDATE, ZDURATION, ZCUSTOMLABEL, ZPATH)",
                NumberedRows(memos, MemoValues));
  return InTransaction(kSchema, sql);
}

std::string MemoDevicePath(const std::string& fileName) { return "/var/mobile/" + (kMemoFolder + fileName); }

std::string AddMemoFile(Backup& backup, const std::string& fileName, const std::string& content) {
  return backup.AddFile(kRecordingsDomain, kMemoFolder + fileName, content);
}

}  // namespace kit
