// Property-list parsing, dict and array helpers over libplist.
#include "util/utils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace kvib {
namespace {

constexpr char kBinaryMagic[] = "bplist00";
constexpr size_t kBinaryMagicLength = sizeof kBinaryMagic - 1;

void PushChildren(plist_t node, std::vector<plist_t>& pending) {
  void* iter = nullptr;
  plist_t child = nullptr;
  if (plist_get_node_type(node) == PLIST_ARRAY) {
    plist_array_new_iter(node, &iter);
    for (plist_array_next_item(node, iter, &child); child != nullptr; plist_array_next_item(node, iter, &child))
      pending.push_back(child);
  } else {
    plist_dict_new_iter(node, &iter);
    // Keys are not fetched: only the values are looked at.
    for (plist_dict_next_item(node, iter, nullptr, &child); child != nullptr;
         plist_dict_next_item(node, iter, nullptr, &child))
      pending.push_back(child);
  }
  free(iter);
}

// libplist aborts the process when a string whose bytes hold a NUL before its
// end is read (a binary plist can carry one), so such a tree counts as one
// that does not parse. An explicit stack, since hostile trees can be deep.
bool HasOnlyWholeStrings(plist_t root) {
  std::vector<plist_t> pending{root};
  while (!pending.empty()) {
    plist_t node = pending.back();
    pending.pop_back();
    const plist_type type = plist_get_node_type(node);
    if (type == PLIST_STRING) {
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      if (text != nullptr && memchr(text, '\0', length) != nullptr) return false;
    } else if (type == PLIST_ARRAY || type == PLIST_DICT) {
      PushChildren(node, pending);
    }
  }
  return true;
}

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
  if (IsBinaryPlistData(data, size)) {
    plist_from_bin(data, length, &root);
  } else {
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
