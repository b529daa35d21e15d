// Byte encoding of Manifest.mbdb records and the hashed names of backed-up files.
#include <stdexcept>

#include "kit/backup_kit.h"
#include "sha1.h"

namespace kit {

namespace {

constexpr char kHeader[] = {'m', 'b', 'd', 'b', 0x05, 0x00};
constexpr size_t kEmptyLength = 0xFFFF;

void AppendBigEndian(std::string& out, uint64_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out += static_cast<char>((value >> shift) & 0xFF);
  }
}

void AppendFixedBlock(std::string& out, const ManifestRecord& record) {
  if (record.properties.size() > 0xFF) throw std::invalid_argument("a manifest record holds at most 255 properties");
  AppendBigEndian(out, record.mode, 2);
  AppendBigEndian(out, record.inode, 8);
  AppendBigEndian(out, record.userId, 4);
  AppendBigEndian(out, record.groupId, 4);
  AppendBigEndian(out, record.modifiedTime, 4);
  AppendBigEndian(out, record.accessedTime, 4);
  AppendBigEndian(out, record.createdTime, 4);
  AppendBigEndian(out, record.size, 8);
  AppendBigEndian(out, record.flag, 1);
  AppendBigEndian(out, record.properties.size(), 1);
}

}  // namespace

std::string EncodeMbdbString(const std::string& text) {
  // 0xFFFF itself means "empty", so a text of that length cannot be written.
  if (text.size() >= kEmptyLength) throw std::invalid_argument("a manifest field holds at most 65534 bytes");
  std::string out;
  out.reserve(2 + text.size());
  AppendBigEndian(out, text.empty() ? kEmptyLength : text.size(), 2);
  out += text;
  return out;
}

std::string EncodeManifestRecord(const ManifestRecord& record) {
  std::string out;
  for (const std::string* field :
       {&record.domain, &record.path, &record.linkTarget, &record.dataHash, &record.encryptionKey}) {
    out += EncodeMbdbString(*field);
  }
  AppendFixedBlock(out, record);
  for (const auto& [name, value] : record.properties) {
    out += EncodeMbdbString(name);
    out += EncodeMbdbString(value);
  }
  return out;
}

std::string EncodeManifest(const std::vector<ManifestRecord>& records) {
  std::string out(kHeader, sizeof kHeader);
  for (const ManifestRecord& record : records) out += EncodeManifestRecord(record);
  return out;
}

std::string HashedName(const std::string& domain, const std::string& path) {
  return detail::LowerHex(detail::Sha1(domain + "-" + path));
}

}  // namespace kit
