// Parsing a manifest held in memory: a sequential pass that finds where every
// complete record lies, then the records built in parallel from those bounds.
#include "mbdb/manifest_parser.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "kv_track.h"
#include "mbdb/chunk_runner.h"
#include "mbdb/file_name_hash.h"
#include "mbdb/mbdb_fields.h"
#include "util/big_endian_bit_converter.h"
#include "util/utils.h"

namespace kvib {

namespace {

constexpr uint8_t kHeader[] = {'m', 'b', 'd', 'b', 0x05, 0x00};
constexpr size_t kHeaderBytes = sizeof kHeader;
constexpr size_t kFixedBytes = sizeof(Mbdb::MBFileRecord::fixedBlock);
constexpr size_t kPropertyCountOffset = 39;
constexpr size_t kTextFields = 5;  // domain, path, link target, data hash, key
constexpr size_t kMinRecordBytes = 2 * kTextFields + kFixedBytes;

// Below this many records threads cost more than they save.
constexpr size_t kMinParallelRecords = 4096;
// Building records is mostly first touches of fresh memory, which scale with
// the cores; the cap keeps a large machine from starting threads it cannot
// keep busy on one manifest.
constexpr unsigned kMaxWorkers = 16;

using Record = Mbdb::MBFileRecord;

bool SkipFields(const uint8_t* data, size_t end, size_t* pos, size_t count) {
  FieldSpan span;
  for (size_t i = 0; i < count; ++i) {
    if (!ReadFieldSpan(data, end, pos, &span)) return false;
  }
  return true;
}

// Moves `*pos` past one complete record; false when the record is cut short.
bool SkipRecord(const uint8_t* data, size_t end, size_t* pos) {
  size_t at = *pos;
  if (!SkipFields(data, end, &at, kTextFields)) return false;
  if (end - at < kFixedBytes) return false;
  const size_t properties = data[at + kPropertyCountOffset];
  at += kFixedBytes;
  if (!SkipFields(data, end, &at, 2 * properties)) return false;
  *pos = at;
  return true;
}

// The start of every complete record followed by the end of the last one.
std::vector<size_t> FindRecordBounds(const uint8_t* data, size_t size) {
  std::vector<size_t> bounds;
  // Room for as many records as the bytes could hold; only what is filled
  // becomes resident, and the list never moves while it grows.
  bounds.reserve((size - kHeaderBytes) / kMinRecordBytes + 1);
  bounds.push_back(kHeaderBytes);
  size_t pos = kHeaderBytes;
  while (pos < size && SkipRecord(data, size, &pos)) bounds.push_back(pos);
  return bounds;
}

void ReadFixedBlock(const uint8_t* block, Record& r) {
  memcpy(r.fixedBlock, block, kFixedBytes);
  r.mode = ReadBigEndianUInt16(block, 0);
  r.inodeHigh = ReadBigEndianInt32(block, 2);
  r.inodeLow = ReadBigEndianUInt32(block, 6);
  r.userId = ReadBigEndianUInt32(block, 10);
  r.groupId = ReadBigEndianUInt32(block, 14);
  r.size = static_cast<uint32_t>(ReadBigEndianInt64(block, 30));
  r.flag = block[38];
  r.propertyCount = block[kPropertyCountOffset];
}

bool ReadProperties(const uint8_t* data, size_t end, size_t* pos, Record& r) {
  if (r.propertyCount == 0) return true;
  r.properties = new Record::Property[r.propertyCount];
  for (size_t i = 0; i < r.propertyCount; ++i) {
    if (!ReadMbdbString(data, end, pos, r.properties[i].name)) return false;
    if (!ReadMbdbData(data, end, pos, r.properties[i].value)) return false;
  }
  return true;
}

bool ReadTextFields(const uint8_t* data, size_t end, size_t* pos, Record& r) {
  return ReadMbdbString(data, end, pos, r.domain) && ReadMbdbString(data, end, pos, r.path) &&
         ReadMbdbString(data, end, pos, r.linkTarget) && ReadMbdbData(data, end, pos, r.dataHash) &&
         ReadMbdbData(data, end, pos, r.encryptionKey);
}

bool ReadRecord(const uint8_t* data, size_t end, size_t pos, Record& r) {
  if (!ReadTextFields(data, end, &pos, r) || end - pos < kFixedBytes) return false;
  ReadFixedBlock(data + pos, r);
  pos += kFixedBytes;
  return ReadProperties(data, end, &pos, r);
}

void FreeRecord(Record*& record) {
  KvCheck(record);
  if (record->propertyCount != 0) kvDELETE_ARRAY("src/mbdb/mbdb", __LINE__, record->properties);
  kvDELETE("src/mbdb/mbdb", __LINE__, record);
}

// The record between two bounds, or null should its fields not fit them.
Record* BuildRecord(const uint8_t* data, size_t begin, size_t end, std::string& scratch) {
  auto* record = new Record();
  bool complete = false;
  try {
    complete = ReadRecord(data, end, begin, *record);
    if (complete) AppendHashedFileName(record->domain, record->path, scratch, record->fileName);
  } catch (...) {
    FreeRecord(record);
    throw;
  }
  if (!complete) FreeRecord(record);  // leaves it null
  return record;
}

void BuildRecords(const uint8_t* data, const std::vector<size_t>& bounds, size_t first, size_t last,
                  Record** out) {
  std::string scratch;
  for (size_t i = first; i < last; ++i) out[i] = BuildRecord(data, bounds[i], bounds[i + 1], scratch);
}

// Deletes the records from index `from` on, skipping places never filled,
// and shortens the list to `from`.
void DropFrom(MbdbRecords& records, size_t from) {
  for (size_t i = from; i < records.size(); ++i) {
    if (records[i] != nullptr) FreeRecord(records[i]);
  }
  records.resize(from);
}

unsigned ChooseWorkers(size_t records) {
  if (records < kMinParallelRecords) return 1;
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
}

}  // namespace

bool ParseManifest(const uint8_t* data, size_t size, unsigned workers, MbdbRecords& out) {
  if (size < kHeaderBytes || memcmp(data, kHeader, kHeaderBytes) != 0) return false;
  const std::vector<size_t> bounds = FindRecordBounds(data, size);
  const size_t count = bounds.size() - 1;
  const size_t from = out.size();
  out.resize(from + count, nullptr);
  try {
    RunInChunks(count, workers == 0 ? ChooseWorkers(count) : workers,
                [&](size_t first, size_t last) { BuildRecords(data, bounds, first, last, out.data() + from); });
  } catch (...) {
    DropFrom(out, from);
    throw;
  }
  // The bounds pass has checked every length, so no record comes back null;
  // should one all the same, it ends the list like a record cut short.
  DropFrom(out, std::find(out.begin() + from, out.end(), nullptr) - out.begin());
  return true;
}

bool ReadManifestFile(const char* folder, uint64_t maxBytes, std::string& bytes) {
  return ReadWholeFile((std::string(folder) + "Manifest.mbdb").c_str(), maxBytes, bytes);
}

void FreeRecords(MbdbRecords& records) {
  for (Record*& record : records) FreeRecord(record);
  records.clear();
}

}  // namespace kvib
