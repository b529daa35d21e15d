// Info.plist texts built to hit libplist's weak spots (deep nesting, binary
// objects shared into an exponential tree, strings holding a NUL): each is
// read as a file that does not parse, while the same shapes within bounds
// are still read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"

namespace {

constexpr size_t kDepthLimit = 512;

// ---- Binary plists, object by object ----------------------------------------

constexpr size_t kRefSize = 4;

std::string BigEndian(uint64_t value, size_t width) {
  std::string bytes;
  for (size_t i = width; i-- > 0;) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

std::string Ascii(const std::string& text) {
  return std::string(1, static_cast<char>(0x50 | text.size())) + text;  // texts of 1 to 14 bytes
}

// Array or dict marker with its count, then the references.
std::string Container(uint8_t type, const std::vector<uint64_t>& refs, size_t count) {
  std::string bytes = count < 15 ? std::string(1, static_cast<char>(type << 4 | count))
                                 : std::string(1, static_cast<char>(type << 4 | 0xF)) + "\x13" + BigEndian(count, 8);
  for (uint64_t ref : refs) bytes += BigEndian(ref, kRefSize);
  return bytes;
}

std::string Array(const std::vector<uint64_t>& refs) { return Container(0xA, refs, refs.size()); }

std::string Dict(const std::vector<uint64_t>& keys, const std::vector<uint64_t>& values) {
  std::vector<uint64_t> refs = keys;
  refs.insert(refs.end(), values.begin(), values.end());
  return Container(0xD, refs, keys.size());
}

// Object 0 is the top object.
std::string BinaryPlist(const std::vector<std::string>& objects) {
  std::string bytes = "bplist00";
  std::string table;
  for (const std::string& object : objects) {
    table += BigEndian(bytes.size(), 8);
    bytes += object;
  }
  const uint64_t tableOffset = bytes.size();
  return bytes + table + std::string(6, '\0') + '\x08' + static_cast<char>(kRefSize) +
         BigEndian(objects.size(), 8) + BigEndian(0, 8) + BigEndian(tableOffset, 8);
}

// {"Device Name": "Phone", "Blob": object 4}, with `blob` as objects 4 on.
std::string BinaryWithBlob(const std::vector<std::string>& blob) {
  std::vector<std::string> objects = {Dict({1, 3}, {2, 4}), Ascii("Device Name"), Ascii("Phone"), Ascii("Blob")};
  objects.insert(objects.end(), blob.begin(), blob.end());
  return BinaryPlist(objects);
}

// `levels` arrays, each holding the next, from object 4 on.
std::vector<std::string> NestedArrays(size_t levels) {
  std::vector<std::string> blob;
  for (size_t i = 0; i + 1 < levels; ++i) blob.push_back(Array({4 + i + 1}));
  blob.push_back(Array({}));
  return blob;
}

// `levels` arrays, each holding the next one twice: 2^levels nodes once expanded.
std::vector<std::string> DoublingArrays(size_t levels) {
  std::vector<std::string> blob;
  for (size_t i = 0; i < levels; ++i) blob.push_back(Array({4 + i + 1, 4 + i + 1}));
  blob.push_back(Ascii("leaf"));
  return blob;
}

std::vector<uint8_t> Utf16BigEndian(const std::u16string& text) {
  std::vector<uint8_t> bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
  }
  return bytes;
}

std::string Utf16(const std::u16string& text) {
  const std::vector<uint8_t> bytes = Utf16BigEndian(text);
  return std::string(1, static_cast<char>(0x60 | text.size())) + std::string(bytes.begin(), bytes.end());
}

// ---- XML plists -------------------------------------------------------------

std::string XmlWithBlob(const std::string& blob) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>"
         "<key>Device Name</key><string>Phone</string><key>Blob</key>" +
         blob + "</dict>\n</plist>\n";
}

std::string XmlNestedArrays(size_t levels) {
  std::string open;
  std::string close;
  for (size_t i = 0; i < levels; ++i) {
    open += "<array>";
    close += "</array>";
  }
  return open + close;
}

// ---- The cases --------------------------------------------------------------

std::string DeviceNameOf(const std::string& bytes) {
  BackupEntry entry = {};
  kvib::ReadBackupInfoFrom(&entry, bytes.data(), bytes.size());
  std::string name = entry.deviceName != nullptr ? entry.deviceName : "(null)";
  EXPECT_NE(entry.lastBackupDate, nullptr);
  free(entry.deviceName);
  free(entry.lastBackupDate);
  free(entry.serialNumber);
  return name;
}

struct Case {
  const char* label;
  std::string bytes;
  const char* deviceName;
};

TEST(HostileInfoPlist, IsReadAsOneThatDoesNotParse) {
  const std::string nul("Pho\0ne", 6);
  // The dict is one level, so the blob may nest one level less than the limit.
  const Case cases[] = {
      {"XML nested to the limit", XmlWithBlob(XmlNestedArrays(kDepthLimit - 1)), "Phone"},
      {"XML nested past the limit", XmlWithBlob(XmlNestedArrays(kDepthLimit)), "(null)"},
      {"XML nesting hidden in a comment", XmlWithBlob("<!--" + XmlNestedArrays(2 * kDepthLimit) + "-->"), "Phone"},
      {"XML string holding a NUL", XmlWithBlob("<string>" + nul + "</string>"), "(null)"},
      {"binary nested to the limit", BinaryWithBlob(NestedArrays(kDepthLimit - 1)), "Phone"},
      {"binary nested past the limit", BinaryWithBlob(NestedArrays(kDepthLimit)), "(null)"},
      {"binary sharing containers", BinaryWithBlob(DoublingArrays(22)), "(null)"},
      {"binary sharing a leaf", BinaryWithBlob({Array({2, 2, 2, 2})}), "Phone"},
      {"binary array with a huge count", BinaryWithBlob({Container(0xA, {2}, uint64_t{1} << 60)}), "(null)"},
      {"binary UTF-16 string holding a NUL", BinaryWithBlob({Utf16(std::u16string(u"Pho\0ne", 6))}), "(null)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceNameOf(c.bytes), c.deviceName) << c.label;
}

}  // namespace
