// Turns plist trees into texts and maps that tests compare with expectations.
#include "kit/plist_read.h"

#include <cstdlib>

namespace kit {

namespace {

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '"' || *p == '\\') out += '\\';
    out += *p;
  }
  return out + "\"";
}

std::string StringValue(plist_t node) {
  char* text = nullptr;
  plist_get_string_val(node, &text);
  std::string value = text != nullptr ? text : "";
  free(text);
  return value;
}

std::string UintValue(plist_t node) {
  uint64_t value = 0;
  plist_get_uint_val(node, &value);
  return std::to_string(value);
}

template <typename Visit>
void ForEachDictItem(plist_t dict, Visit&& visit) {
  plist_dict_iter it = nullptr;
  plist_dict_new_iter(dict, &it);
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dict, it, &key, &value);
    if (value == nullptr) break;
    visit(std::string(key != nullptr ? key : ""), value);
    free(key);
  }
  free(it);
}

}  // namespace

std::string PlistText(plist_t node) {
  if (node == nullptr) return "null";
  switch (plist_get_node_type(node)) {
    case PLIST_STRING:
      return Quoted(StringValue(node).c_str());
    case PLIST_UINT:
      return UintValue(node);
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return value ? "true" : "false";
    }
    case PLIST_ARRAY: {
      std::string out = "[";
      const uint32_t size = plist_array_get_size(node);
      for (uint32_t i = 0; i < size; ++i) {
        if (i > 0) out += ',';
        out += PlistText(plist_array_get_item(node, i));
      }
      return out + "]";
    }
    case PLIST_DICT: {
      std::string out = "{";
      ForEachDictItem(node, [&](const std::string& key, plist_t value) {
        if (out.size() > 1) out += ',';
        out += Quoted(key.c_str()) + ":" + PlistText(value);
      });
      return out + "}";
    }
    case PLIST_REAL:
      return "<real>";
    case PLIST_DATE:
      return "<date>";
    case PLIST_DATA:
      return "<data>";
    default:
      return "<other>";
  }
}

std::vector<std::string> DictKeys(plist_t dict) {
  std::vector<std::string> keys;
  if (dict != nullptr && plist_get_node_type(dict) == PLIST_DICT) {
    ForEachDictItem(dict, [&](const std::string& key, plist_t) { keys.push_back(key); });
  }
  return keys;
}

std::vector<std::map<std::string, std::string>> DictRows(plist_t array) {
  std::vector<std::map<std::string, std::string>> rows;
  if (array == nullptr || plist_get_node_type(array) != PLIST_ARRAY) return rows;
  const uint32_t size = plist_array_get_size(array);
  for (uint32_t i = 0; i < size; ++i) {
    std::map<std::string, std::string> row;
    ForEachDictItem(plist_array_get_item(array, i), [&](const std::string& key, plist_t value) {
      switch (plist_get_node_type(value)) {
        case PLIST_STRING:
          row[key] = StringValue(value);
          break;
        case PLIST_UINT:
          row[key] = UintValue(value);
          break;
        default:
          row[key] = PlistText(value);
      }
    });
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> Column(const std::vector<std::map<std::string, std::string>>& rows, const std::string& key) {
  std::vector<std::string> values;
  values.reserve(rows.size());
  for (const auto& row : rows) values.push_back(row.at(key));
  return values;
}

}  // namespace kit
