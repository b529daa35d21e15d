// PhotoThumbnail: encoding into memory and decoding again with wxImage's handlers.
#include "domain/photo_thumbnail.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <utility>

namespace app {
namespace {

// A 100 by 75 thumbnail takes 3-5 KB at this quality and looks like its
// bitmap at the size it is shown.
constexpr int kJpegQuality = 85;

}  // namespace

PhotoThumbnail::PhotoThumbnail(std::vector<unsigned char> bytes, wxBitmapType type, wxSize size)
    : bytes_(std::move(bytes)), type_(type), size_(size) {}

std::shared_ptr<const PhotoThumbnail> PhotoThumbnail::Encode(const wxImage& image) {
  if (!image.IsOk()) return nullptr;
  wxLogNull quiet;
  const bool opaque = !image.HasAlpha() && !image.HasMask();
  const wxBitmapType type = opaque ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG;
  wxImage encoded = image;  // the option is the copy's
  if (opaque) encoded.SetOption(wxIMAGE_OPTION_QUALITY, kJpegQuality);
  wxMemoryOutputStream out;
  if (!encoded.SaveFile(out, type)) return nullptr;
  std::vector<unsigned char> bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return std::shared_ptr<const PhotoThumbnail>(new PhotoThumbnail(std::move(bytes), type, image.GetSize()));
}

wxImage PhotoThumbnail::Decode() const {
  wxLogNull quiet;
  wxMemoryInputStream in(bytes_.data(), bytes_.size());
  wxImage image;
  if (!image.LoadFile(in, type_)) return wxImage();
  return image;
}

}  // namespace app
