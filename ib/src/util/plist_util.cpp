// Property-list parsing, dict and array helpers over libplist.
#include "util/utils.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "util/plist_guard.h"

namespace kvib {
namespace {

constexpr char kBinaryMagic[] = "bplist00";
constexpr size_t kBinaryMagicLength = sizeof kBinaryMagic - 1;

}  // namespace

bool IsBinaryPlistData(const char* data, size_t size) {
  return data != nullptr && size >= kBinaryMagicLength &&
         memcmp(data, kBinaryMagic, kBinaryMagicLength) == 0;
}

PlistPtr ParsePlist(const char* data, size_t size) {
  // libplist takes a 32-bit length.
  if (data == nullptr || size == 0 || size > std::numeric_limits<uint32_t>::max()) return nullptr;
  plist_t root = nullptr;
  const auto length = static_cast<uint32_t>(size);
  // A text that would run libplist into one of its weak spots counts as one that does not parse.
  if (IsBinaryPlistData(data, size)) {
    if (!BinaryPlistWithinLimits(data, size)) return nullptr;
    plist_from_bin(data, length, &root);
  } else {
    if (!XmlPlistWithinLimits(data, size)) return nullptr;
    plist_from_xml(data, length, &root);
  }
  PlistPtr tree(root);
  if (tree && !HasOnlyWholeStrings(tree.get())) tree.reset();
  return tree;
}

PlistPtr ReadPlistFile(const char* path) {
  std::string bytes;
  if (!ReadWholeFile(path, kMaxPlistBytes, bytes)) return nullptr;
  return ParsePlist(bytes.data(), bytes.size());
}

void DictSetString(plist_t dict, const char* key, const char* text) {
  plist_dict_set_item(dict, key, plist_new_string(text != nullptr ? text : ""));
}

void DictSetString(plist_t dict, const char* key, const std::string& text) {
  DictSetString(dict, key, text.c_str());
}

char* DictGetString(plist_t dict, const char* key) {
  plist_t node = plist_dict_get_item(dict, key);
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return nullptr;
  char* value = nullptr;
  plist_get_string_val(node, &value);
  return value;
}

void DumpPlist(plist_t plist) {
  puts("..................................");
  if (plist == nullptr) return;
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(plist, &xml, &length);
  if (xml == nullptr) return;
  printf("the xml_doc:\n %s\n", xml);
  plist_to_xml_free(xml);
}

void ArrayAppendString(plist_t array, const char* text) {
  plist_array_append_item(array, plist_new_string(text != nullptr ? text : ""));
}

void DictSetStringOrNone(plist_t dict, const char* key, const char* text) {
  DictSetString(dict, key, text == nullptr || *text == '\0' ? "(None)" : text);
}

plist_t CopyOrZero(plist_t node) { return node != nullptr ? plist_copy(node) : plist_new_uint(0); }

plist_t CopyOrEmpty(plist_t node) {
  return node != nullptr ? plist_copy(node) : plist_new_string("");
}

}  // namespace kvib
