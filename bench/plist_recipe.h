// The share of libplist in a kind's time: a result tree taken apart once,
// then built again with the same libplist calls that the readers make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <plist/plist.h>

namespace bench {

// One node of a result tree, as plain values.
struct PlistRecipe {
  plist_type type = PLIST_NONE;
  std::string key;   // under a dict
  std::string text;  // a string
  uint64_t number = 0;
  std::vector<PlistRecipe> children;  // of a dict or an array, in order
};

// The recipe of a tree of dicts, arrays, strings and unsigned integers (what
// the kinds give); other nodes are not expected and become empty strings.
PlistRecipe TakeApart(plist_t node);

// A new tree equal to the one taken apart: new dicts filled with
// plist_dict_set_item, arrays with plist_array_append_item, strings with
// plist_new_string. The caller frees it with plist_free.
plist_t Build(const PlistRecipe& recipe);

// How many key/value pairs and array items the tree holds.
size_t EntryCount(const PlistRecipe& recipe);

}  // namespace bench
