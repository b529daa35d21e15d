// Writing property lists for fixtures: an owning pointer for libplist trees
// and the encoder to XML or binary bytes.
#pragma once

#include <memory>
#include <string>

#include <plist/plist.h>

#include "kit/backup_kit.h"

namespace kit {

struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// The bytes of the tree in `format`; throws std::runtime_error when libplist
// gives none.
std::string EncodePlist(plist_t root, PlistFormat format);

}  // namespace kit
