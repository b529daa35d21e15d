// The item objects that the readers make, one per row, and keep: where the
// tracker records them, the owning pointer that deletes them there, and
// their creation.
#pragma once

#include <memory>

#include "kv_track.h"

namespace kvib {

enum class Tracking { kTracked, kUntracked };

// Where the items of one class are created and deleted, as the tracker
// records it: the owning reader's source file, without extension, and a line
// for each. The lines are fixed numbers, not __LINE__: the deleter and the
// creation below are one template for every item class, whose __LINE__ would
// name this header, and a fixed site keeps the tracker's descriptions the
// same whatever edits move the reader's code.
struct ItemSite {
  const char* source;
  int newLine;
  int deleteLine;
  Tracking tracking;
};

// Deletes an item through kvDELETE at its class's site (`Item::kSite`), in
// the tracked form where the site says so.
template <typename Item>
struct ItemDelete {
  void operator()(Item* item) const {
    constexpr const ItemSite& site = Item::kSite;
    if constexpr (site.tracking == Tracking::kTracked) {
      kvDeleteTracked(site.source, site.deleteLine, item);
    } else {
      kvDeleteUntracked(site.source, site.deleteLine, item);
    }
  }
};

template <typename Item>
using ItemPtr = std::unique_ptr<Item, ItemDelete<Item>>;

// A new item, registered with the tracker (kvNEW) where its site says so.
template <typename Item>
ItemPtr<Item> NewItem() {
  ItemPtr<Item> item(new Item);
  constexpr const ItemSite& site = Item::kSite;
  if constexpr (site.tracking == Tracking::kTracked) kvNEW(site.source, site.newLine, item.get());
  return item;
}

}  // namespace kvib
