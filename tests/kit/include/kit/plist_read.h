// Reading kind results back in tests: a plist tree as comparable C++ values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <plist/plist.h>

namespace kit {

// A compact text of the tree: strings quoted ("a\"b"), unsigned integers as
// digits, booleans true/false, arrays [a,b], dicts {"k":v,...} in stored
// order, NULL as null; other node types as <real>, <date>, <data>.
std::string PlistText(plist_t node);

// The keys of a dict in stored order.
std::vector<std::string> DictKeys(plist_t dict);

// One map per dict of an array: a string value as it is, an unsigned integer
// as decimal digits, anything else as its PlistText. Empty for NULL.
std::vector<std::map<std::string, std::string>> DictRows(plist_t array);

// The value of `key` in each of `rows`, in row order; throws std::out_of_range
// for a row without the key, so a test fails rather than compares a default.
std::vector<std::string> Column(const std::vector<std::map<std::string, std::string>>& rows, const std::string& key);

}  // namespace kit
