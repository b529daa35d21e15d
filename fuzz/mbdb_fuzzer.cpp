// Fuzz target of the manifest reader: any bytes as a whole Manifest.mbdb,
// with the fields derived on use touched and the threaded build compared.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "mbdb/manifest_parser.h"
#include "mbdb/mbdb.h"

namespace {

void TouchDerivedFields(const kvib::Mbdb::MBFileRecord& record) {
  volatile size_t sink = record.HexDump().size();
  sink = sink + static_cast<size_t>(record.ModifiedTime().tm_year);
  sink = sink + static_cast<size_t>(record.AccessedTime().tm_mday);
  sink = sink + static_cast<size_t>(record.CreatedTime().tm_sec);
}

// Two threads must find exactly the records that one thread finds.
void CheckThreadedBuild(const uint8_t* data, size_t size, const std::vector<kvib::Mbdb::MBFileRecord*>& single) {
  kvib::MbdbRecords threaded;
  kvib::ParseManifest(data, size, 2, threaded);
  bool same = threaded.size() == single.size();
  for (size_t i = 0; same && i < single.size(); ++i) same = threaded[i]->fileName == single[i]->fileName;
  kvib::FreeRecords(threaded);
  if (!same) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kvib::Mbdb mbdb;
  if (!mbdb.Parse(data, size)) return 0;
  for (const auto* record : *mbdb.GetRecords()) TouchDerivedFields(*record);
  CheckThreadedBuild(data, size, *mbdb.GetRecords());
  return 0;
}
