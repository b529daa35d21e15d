// The bitmaps of the photo thumbnails drawn lately. A thumbnail is kept
// compact (PhotoThumbnail) and becomes a bitmap only when its cell is drawn;
// the cache keeps the last ones drawn, enough for the cells on screen, so
// that a repaint or a short scroll makes none again. GUI thread only.
#pragma once

#include <wx/bitmap.h>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "domain/photo_thumbnail.h"

namespace app {

class ThumbnailBitmaps {
 public:
  // Keeps at most `capacity` bitmaps (at least 1).
  explicit ThumbnailBitmaps(size_t capacity);
  ThumbnailBitmaps(const ThumbnailBitmaps&) = delete;
  ThumbnailBitmaps& operator=(const ThumbnailBitmaps&) = delete;

  // The bitmap of `thumbnail`, made now unless it is kept; wxNullBitmap for
  // NULL or a picture that does not decode. Valid until the next call.
  const wxBitmap& Get(const std::shared_ptr<const PhotoThumbnail>& thumbnail);

  size_t size() const { return entries_.size(); }
  // How many bitmaps have been made so far.
  size_t made() const { return made_; }

 private:
  // Most recently drawn first. The entry holds its thumbnail, so that the
  // address it is found by is never reused while it is kept.
  using Entry = std::pair<std::shared_ptr<const PhotoThumbnail>, wxBitmap>;

  size_t capacity_;
  size_t made_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<const PhotoThumbnail*, std::list<Entry>::iterator> index_;
};

}  // namespace app
