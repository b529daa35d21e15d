// How many pixels a picture file would decode to, read from its headers
// without decoding it, so that a file of a few bytes cannot make a decoder
// allocate gigabytes: its declared size is judged before any pixel is made.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <optional>

class wxInputStream;

namespace app {

// What the image handler of `type` would allocate pixels for when it loads
// the picture on `stream`, from the picture's declared sizes: width times
// height for PNG, BMP, TIFF (its first image) and JPEG; for a GIF, whose
// decoder keeps every frame of the file, the sum over its frames, each also
// charged kGifFrameCost for what the decoder keeps beside its pixels.
// nullopt for any other type, and for headers that are cut short or that do
// not hold a size. The stream is left where it was.
std::optional<uint64_t> DeclaredPixels(wxBitmapType type, wxInputStream& stream);

// A GIF frame's palette and bookkeeping, in pixels of one byte.
constexpr uint64_t kGifFrameCost = 1024;

}  // namespace app
