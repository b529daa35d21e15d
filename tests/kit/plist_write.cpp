// Encoding libplist trees into the bytes of a fixture file.
#include "kit/plist_write.h"

#include <cstdlib>
#include <stdexcept>

namespace kit {

std::string EncodePlist(plist_t root, PlistFormat format) {
  char* raw = nullptr;
  uint32_t length = 0;
  if (format == PlistFormat::Xml) {
    plist_to_xml(root, &raw, &length);
  } else {
    plist_to_bin(root, &raw, &length);
  }
  std::unique_ptr<char, decltype(&std::free)> bytes(raw, &std::free);
  if (bytes == nullptr) throw std::runtime_error("libplist could not encode the property list");
  return std::string(bytes.get(), length);
}

}  // namespace kit
