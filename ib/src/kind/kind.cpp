#include "kind/kind.h"

namespace kvib {

const Mbdb::MBFileRecord* FindRecord(Mbdb* mbdb, const char* path) {
  for (const Mbdb::MBFileRecord* record : *KvCheck(mbdb)->GetRecords()) {
    if (KvCheck(record)->path == path) return record;
  }
  return nullptr;
}

std::string FullPath(const Mbdb* mbdb, const Mbdb::MBFileRecord* record) {
  return KvCheck(mbdb)->GetPath() + KvCheck(record)->fileName;
}

std::string FindSourceFile(Mbdb* mbdb, const char* path) {
  const Mbdb::MBFileRecord* record = FindRecord(mbdb, path);
  return record == nullptr ? std::string() : FullPath(mbdb, record);
}

std::string SqliteReadOnlyUri(const std::string& path) {
  std::string uri = "file:";
  uri.reserve(uri.size() + path.size() + 32);
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '_' || c == '~' || c == '-';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += NibbleToHex(c >> 4);
      uri += NibbleToHex(c);
    }
  }
  uri += "?mode=ro&immutable=1";
  return uri;
}

SqliteDb OpenReadOnly(const std::string& path) {
  if (path.empty()) return nullptr;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(SqliteReadOnlyUri(path).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteDb owned(db);  // closes the handle that a failed open still hands out
  if (rc != SQLITE_OK) return nullptr;
  return owned;
}

bool RunQuery(sqlite3* db, const char* sql, RowCallback callback, void* context) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, callback, context, &error);
  sqlite3_free(error);
  return rc == SQLITE_OK;
}

}  // namespace kvib
