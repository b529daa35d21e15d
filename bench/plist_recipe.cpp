// Taking a result tree apart into plain values and building it again.
#include "plist_recipe.h"

#include <cstdlib>
#include <memory>

namespace bench {

namespace {

void TakeApartDict(plist_t node, PlistRecipe& recipe) {
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  std::unique_ptr<void, decltype(&free)> ownIter(iter, &free);
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(node, iter, &key, &value);
    std::unique_ptr<char, decltype(&free)> ownKey(key, &free);
    if (value == nullptr) break;
    recipe.children.push_back(TakeApart(value));
    recipe.children.back().key = key;
  }
}

void TakeApartArray(plist_t node, PlistRecipe& recipe) {
  const uint32_t size = plist_array_get_size(node);
  recipe.children.reserve(size);
  for (uint32_t i = 0; i < size; ++i) recipe.children.push_back(TakeApart(plist_array_get_item(node, i)));
}

}  // namespace

PlistRecipe TakeApart(plist_t node) {
  PlistRecipe recipe;
  recipe.type = plist_get_node_type(node);
  switch (recipe.type) {
    case PLIST_DICT:
      TakeApartDict(node, recipe);
      break;
    case PLIST_ARRAY:
      TakeApartArray(node, recipe);
      break;
    case PLIST_UINT:
      plist_get_uint_val(node, &recipe.number);
      break;
    default: {
      recipe.type = PLIST_STRING;
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      if (text != nullptr) recipe.text.assign(text, length);
    }
  }
  return recipe;
}

plist_t Build(const PlistRecipe& recipe) {
  switch (recipe.type) {
    case PLIST_DICT: {
      plist_t dict = plist_new_dict();
      for (const PlistRecipe& child : recipe.children) plist_dict_set_item(dict, child.key.c_str(), Build(child));
      return dict;
    }
    case PLIST_ARRAY: {
      plist_t array = plist_new_array();
      for (const PlistRecipe& child : recipe.children) plist_array_append_item(array, Build(child));
      return array;
    }
    case PLIST_UINT:
      return plist_new_uint(recipe.number);
    default:
      return plist_new_string(recipe.text.c_str());
  }
}

size_t EntryCount(const PlistRecipe& recipe) {
  size_t count = recipe.children.size();
  for (const PlistRecipe& child : recipe.children) count += EntryCount(child);
  return count;
}

}  // namespace bench
