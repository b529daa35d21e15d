// The call-log builder: the device's call table, as far as the reader uses it
// plus a few columns it does not, and rows as multi-row INSERT text.
#include "kit/call_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kCallDomain[] = "WirelessDomain";
const char kCallPath[] = "Library/CallHistory/call_history.db";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE _SqliteDatabaseProperties (key TEXT, value TEXT, UNIQUE(key));\n"
    "CREATE TABLE call (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, address TEXT, date INTEGER,"
    " duration INTEGER, flags INTEGER, id INTEGER, name TEXT, country_code TEXT, network_code TEXT,"
    " read INTEGER, assisted INTEGER, face_time_data BLOB, originalAddress TEXT);\n"
    "CREATE INDEX date_index ON call(date);\n";

}  // namespace

int64_t CallDb::AddCall(const CallRow& call) {
  const int64_t id = static_cast<int64_t>(calls_.size()) + 1;
  calls_.push_back(SqlRow({SqlLiteral(std::optional<int64_t>(id)), SqlLiteral(call.address), SqlLiteral(call.date),
                           SqlLiteral(call.duration), SqlLiteral(call.flags), "-1", SqlLiteral(call.name),
                           SqlLiteral(call.countryCode), SqlLiteral(call.networkCode), "1",
                           SqlLiteral(call.address)}));
  return id;
}

std::string CallDb::Sql() const {
  std::string rows;
  AppendInserts(rows,
                "INSERT INTO call (ROWID, address, date, duration, flags, id, name, country_code, network_code, read,"
                " originalAddress)",
                calls_);
  return InTransaction(kSchema, rows);
}

std::string CallDb::AddTo(Backup& backup, Journal journal) const {
  return backup.AddDatabase(kCallDomain, kCallPath, Sql(), journal);
}

}  // namespace kit
