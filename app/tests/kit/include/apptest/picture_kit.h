// Pictures for the image tests: solid and patterned images encoded as files,
// a zip archive of such files, and pixels read back as colour texts.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace app {

wxImage SolidImage(int width, int height, const wxColour& colour);
// The same as a bitmap of the caller's, as the controls take their images.
std::unique_ptr<wxBitmap> SolidBitmap(const wxSize& size, const wxColour& colour);
// Its left half (rounded down) in `left`, the rest in `right`: a piece
// drawn out of line shows.
wxImage HalvesImage(const wxSize& size, const wxColour& left, const wxColour& right);
// The bytes of `image` as a file of `type`.
std::string EncodeImage(const wxImage& image, wxBitmapType type);
// A PNG of width by height black pixels, one bit deep: a few kilobytes for
// any size, made without the picture in memory. With `rows` below the height
// it holds only those rows, a file cut short.
std::string BlankPng(uint32_t width, uint32_t height, uint32_t rows = UINT32_MAX);
// A zip archive at `path` holding each (entry name, bytes), in order.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);

// "#RRGGBB".
wxString Hex(const wxColour& colour);
wxString HexAt(const wxImage& image, int x, int y);
// The bitmap's pixels as an image, to read back.
wxImage Pixels(const wxBitmap& bitmap);
// The colour of a pixel.
wxColour ColourAt(const wxImage& image, int x, int y);

// The relative luminance of a colour and the contrast ratio of two (1 to
// 21), by the web's accessibility rules.
double Luminance(const wxColour& colour);
double ContrastRatio(const wxColour& a, const wxColour& b);

}  // namespace app

// GoogleTest shows a wxSize as width x height (found by argument-dependent lookup).
inline void PrintTo(const wxSize& size, std::ostream* out) { *out << size.x << "x" << size.y; }
