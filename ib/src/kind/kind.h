// The frame shared by the readers of the data kinds: the base class, finding a
// reader's source file through the manifest, and (database.h) running
// bounded read-only queries.
#pragma once

#include <string>

#include <plist/plist.h>

#include "kind/database.h"
#include "kv_base.h"
#include "mbdb/mbdb.h"
#include "util/utils.h"

namespace kvib {

class Kind : public KvBase {
 public:
  // The reader's kind in the backup that `mbdb` indexes: a new plist array
  // that the caller frees with plist_free, or NULL where the reader says so.
  // `flag` selects between the two kinds of a reader that serves two.
  virtual plist_t GetData(Mbdb* mbdb, int flag) = 0;
};

// The first record, in manifest order, whose path equals `path` exactly; the
// domain is not compared. NULL when there is none.
const Mbdb::MBFileRecord* FindRecord(Mbdb* mbdb, const char* path);

// Where the backed-up file of `record` lies: the backup folder and its hashed name.
std::string FullPath(const Mbdb* mbdb, const Mbdb::MBFileRecord* record);

// FullPath of FindRecord, or empty when there is no such record.
std::string FindSourceFile(Mbdb* mbdb, const char* path);

}  // namespace kvib
