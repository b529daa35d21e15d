// Hostile property lists, byte by byte.
#include "kit/hostile_plist.h"

namespace kit {
namespace {

std::string BigEndian(uint64_t value, size_t width) {
  std::string bytes;
  for (size_t i = width; i-- > 0;) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

// A marker with a count below 15 in its low half, or 0xF and the count as an
// 8-byte integer object.
std::string Marker(uint8_t type, uint64_t count) {
  if (count < 15) return std::string(1, static_cast<char>(type << 4 | count));
  return std::string(1, static_cast<char>(type << 4 | 0xF)) + "\x13" + BigEndian(count, 8);
}

}  // namespace

std::string BplistAscii(const std::string& text) { return Marker(0x5, text.size()) + text; }

std::string BplistUtf16(const std::u16string& text) {
  std::string bytes = Marker(0x6, text.size());
  for (char16_t unit : text) bytes += BigEndian(unit, 2);
  return bytes;
}

std::string BplistData(size_t size) { return Marker(0x4, size) + std::string(size, '\0'); }

std::string BplistContainer(uint8_t type, const std::vector<uint64_t>& refs, uint64_t count) {
  std::string bytes = Marker(type, count);
  for (uint64_t ref : refs) bytes += BigEndian(ref, kBplistRefSize);
  return bytes;
}

std::string BplistArray(const std::vector<uint64_t>& refs) { return BplistContainer(0xA, refs, refs.size()); }

std::string BplistDict(const std::vector<uint64_t>& keys, const std::vector<uint64_t>& values) {
  std::vector<uint64_t> refs = keys;
  refs.insert(refs.end(), values.begin(), values.end());
  return BplistContainer(0xD, refs, keys.size());
}

std::string BinaryPlist(const std::vector<std::string>& objects) {
  std::string bytes = "bplist00";
  std::string table;
  for (const std::string& object : objects) {
    table += BigEndian(bytes.size(), 8);
    bytes += object;
  }
  const uint64_t tableOffset = bytes.size();
  return bytes + table + std::string(6, '\0') + '\x08' + static_cast<char>(kBplistRefSize) +
         BigEndian(objects.size(), 8) + BigEndian(0, 8) + BigEndian(tableOffset, 8);
}

std::string XmlNestedArrays(size_t levels, bool quotedLessThan) {
  const std::string open = quotedLessThan ? "<array x=\"<\">" : "<array>";
  std::string text;
  text.reserve(levels * (open.size() + 8));
  for (size_t i = 0; i < levels; ++i) text += open;
  for (size_t i = 0; i < levels; ++i) text += "</array>";
  return text;
}

const char kXmlDoctypeQuotedBracket[] = "<!DOCTYPE plist \"[\" >\n";

std::string XmlPlistWithBlob(const std::string& blob, const std::string& prolog) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog +
         "<plist version=\"1.0\">\n<dict><key>Device Name</key><string>Phone</string><key>Blob</key>" + blob +
         "</dict>\n</plist>\n";
}

}  // namespace kit
