// A photo's thumbnail kept small: the scaled picture encoded, a few KB,
// where a bitmap of it holds 22 KB and more once drawn. The photo grids make
// bitmaps only for the cells they draw (ThumbnailBitmaps).
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <memory>
#include <vector>

namespace app {

class PhotoThumbnail {
 public:
  // `image` encoded: JPEG for an opaque picture, PNG (lossless, keeping its
  // transparency) for one with an alpha channel or a mask. NULL for an
  // invalid image or when the encoder fails. Any thread.
  static std::shared_ptr<const PhotoThumbnail> Encode(const wxImage& image);

  // The picture again; an opaque one as JPEG gives it, near the original.
  // Any thread.
  wxImage Decode() const;

  wxSize size() const { return size_; }
  size_t ByteCount() const { return bytes_.size(); }

 private:
  PhotoThumbnail(std::vector<unsigned char> bytes, wxBitmapType type, wxSize size);

  std::vector<unsigned char> bytes_;
  wxBitmapType type_;
  wxSize size_;
};

}  // namespace app
