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

}  // namespace kvib
