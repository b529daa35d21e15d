// Internals of the manifest reader that Mbdb is built from; tests reach them
// to choose the worker count and the size cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mbdb/mbdb.h"

namespace kvib {

using MbdbRecords = std::vector<Mbdb::MBFileRecord*>;

// Appends the records of a whole manifest held in memory to `out`, in file
// order; a record cut short ends the list. `workers` 0 chooses the thread
// count from the record count and the cores. False for a wrong header.
bool ParseManifest(const uint8_t* data, size_t size, unsigned workers, MbdbRecords& out);

// Reads <folder>Manifest.mbdb into `bytes`; false when it is missing, empty,
// larger than `maxBytes` or unreadable.
bool ReadManifestFile(const char* folder, uint64_t maxBytes, std::string& bytes);

// Deletes every record with its properties and empties the list.
void FreeRecords(MbdbRecords& records);

}  // namespace kvib
