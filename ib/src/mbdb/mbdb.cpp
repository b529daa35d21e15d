// The manifest reader: loading a backup's Manifest.mbdb into records, and the
// fields of a record that are derived from its fixed block on use.
#include "mbdb/mbdb.h"

#include <cstring>
#include <iterator>

#include "mbdb/manifest_parser.h"
#include "util/big_endian_bit_converter.h"

namespace kvib {

namespace {

constexpr int kFixedBlockWidths[] = {2, 4, 4, 4, 4, 4, 4, 4, 8, 1, 1};

struct tm BrokenDownUtc(uint32_t seconds) {
  struct tm out;
  const time_t value = static_cast<time_t>(seconds);
  if (gmtime_r(&value, &out) == nullptr) memset(&out, 0, sizeof out);
  return out;
}

}  // namespace

Mbdb::MBFileRecord::MBFileRecord() = default;
Mbdb::MBFileRecord::~MBFileRecord() = default;

std::string Mbdb::MBFileRecord::HexDump() const {
  return kvib::HexDump(fixedBlock, sizeof fixedBlock, kFixedBlockWidths, std::size(kFixedBlockWidths));
}

struct tm Mbdb::MBFileRecord::ModifiedTime() const { return BrokenDownUtc(ReadBigEndianUInt32(fixedBlock, 18)); }
struct tm Mbdb::MBFileRecord::AccessedTime() const { return BrokenDownUtc(ReadBigEndianUInt32(fixedBlock, 22)); }
struct tm Mbdb::MBFileRecord::CreatedTime() const { return BrokenDownUtc(ReadBigEndianUInt32(fixedBlock, 26)); }

Mbdb::Mbdb() = default;

Mbdb::~Mbdb() { FreeRecords(records_); }

bool Mbdb::Load(const char* folder) {
  path_ = folder;
  FreeRecords(records_);
  std::string bytes;
  if (!ReadManifestFile(folder, kMaxManifestBytes, bytes)) return false;
  return Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool Mbdb::Parse(const uint8_t* data, size_t size) {
  FreeRecords(records_);
  return ParseManifest(data, size, 0, records_);
}

}  // namespace kvib
