// ThumbnailBitmaps: a least-recently-drawn cache of decoded thumbnails.
#include "window/thumbnail_bitmaps.h"

#include <algorithm>

namespace app {

// Caches thumbnail bitmaps in a list ordered by use, with a hash index from thumbnail address to
// list node. Get moves a hit to the front; on a miss it drops the back entry when full, then
// decodes. The capacity is raised to at least 1, so there is an entry to evict when the cache is
// full.
ThumbnailBitmaps::ThumbnailBitmaps(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

const wxBitmap& ThumbnailBitmaps::Get(const std::shared_ptr<const PhotoThumbnail>& thumbnail) {
  if (thumbnail == nullptr) return wxNullBitmap;
  auto found = index_.find(thumbnail.get());
  if (found != index_.end()) {
    // Splicing relinks the node without copying it, so the iterator stored in index_ stays valid
    // and needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
  }
  if (entries_.size() == capacity_) {
    // The index goes first, because its key is read from the entry that pop_back destroys.
    index_.erase(entries_.back().first.get());
    entries_.pop_back();
  }
  const wxImage picture = thumbnail->Decode();
  // A picture that fails to decode is cached too, as wxNullBitmap, so it is not decoded again on
  // each draw while its entry lasts.
  entries_.emplace_front(thumbnail, picture.IsOk() ? wxBitmap(picture, wxBITMAP_SCREEN_DEPTH) : wxNullBitmap);
  index_.emplace(thumbnail.get(), entries_.begin());
  ++made_;
  return entries_.front().second;
}

}  // namespace app
