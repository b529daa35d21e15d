// Reader of a backup's Manifest.mbdb: the index that names every backed-up
// file by the SHA-1 of its domain and path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "kv_base.h"

namespace kvib {

class Mbdb : public KvBase {
 public:
  class MBFileRecord : public KvBase {
   public:
    class Property : public KvBase {
     public:
      std::string name;
      std::string value;
    };

    MBFileRecord();
    ~MBFileRecord() override;
    MBFileRecord(const MBFileRecord&) = delete;
    MBFileRecord& operator=(const MBFileRecord&) = delete;

    std::string fileName;  // 40 lowercase hex digits of SHA-1(domain + "-" + path)
    std::string domain;
    std::string path;  // relative to the domain, e.g. "Library/SMS/sms.db"
    std::string linkTarget;
    std::string dataHash;       // text, or uppercase hex when not printable
    std::string encryptionKey;  // likewise

    uint16_t mode = 0;
    int32_t inodeHigh = 0;
    uint32_t inodeLow = 0;
    uint32_t userId = 0;
    uint32_t groupId = 0;
    uint32_t size = 0;  // low 32 bits of the stored 64-bit size
    uint8_t flag = 0;
    uint8_t propertyCount = 0;
    Property* properties = nullptr;  // propertyCount entries; owned by the Mbdb

    // Fields that nothing reads on the hot path are derived on use from the
    // 40-byte fixed block kept with the record.
    std::string HexDump() const;
    struct tm ModifiedTime() const;
    struct tm AccessedTime() const;
    struct tm CreatedTime() const;

    uint8_t fixedBlock[40] = {};
  };

  Mbdb();
  ~Mbdb() override;
  Mbdb(const Mbdb&) = delete;
  Mbdb& operator=(const Mbdb&) = delete;

  // Reads <folder>Manifest.mbdb; `folder` ends with '/'. False when the file
  // cannot be opened, is larger than kMaxManifestBytes or has a wrong header;
  // true otherwise, also when the records end early. The path and records of
  // an earlier Load are replaced, whatever the result.
  bool Load(const char* folder);

  // Parses a whole manifest held in memory in place of the records held; the
  // same results as Load.
  bool Parse(const uint8_t* data, size_t size);

  // The backup folder path given to Load.
  const std::string& GetPath() const { return path_; }
  // The records in file order; owned by the Mbdb.
  const std::vector<MBFileRecord*>* GetRecords() const { return &records_; }

  static constexpr uint64_t kMaxManifestBytes = 512ull << 20;

 private:
  std::string path_;
  std::vector<MBFileRecord*> records_;
};

// Field readers of the manifest format, over a bounded buffer: each reads at
// `*pos`, advances it and appends to `out`; false when the field runs past `end`.
bool ReadMbdbString(const uint8_t* data, size_t end, size_t* pos, std::string& out);
bool ReadMbdbData(const uint8_t* data, size_t end, size_t* pos, std::string& out);

// Uppercase hex of `count` bytes with one blank between fields of the given widths.
std::string HexDump(const uint8_t* bytes, size_t count, const int* widths, size_t n);

char NibbleToHex(unsigned value);
char NibbleToHexLower(unsigned value);
int HexToNibble(char c);

}  // namespace kvib
