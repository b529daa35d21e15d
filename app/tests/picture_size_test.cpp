// Declared picture sizes: what real encoders write, and small hand-made
// headers that declare huge pictures, cut short or hold no size at all.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "apptest/picture_kit.h"
#include "domain/picture_size.h"
#include "util/image_util.h"

namespace app {
namespace {

std::string Le(uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i) & 0xFF));
  return bytes;
}

std::string Be(uint64_t value, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes.push_back(char(value >> (8 * i) & 0xFF));
  return bytes;
}

std::optional<uint64_t> Declared(wxBitmapType type, const std::string& bytes) {
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  const std::optional<uint64_t> pixels = DeclaredPixels(type, stream);
  // Where it was, and readable again even after a read past the end.
  EXPECT_EQ(stream.TellI(), 0);
  EXPECT_EQ(stream.GetLastError(), wxSTREAM_NO_ERROR);
  return pixels;
}

// A GIF of `frames` frames of width by height, each with a local palette and
// a graphic control block before it; its data is one sub-block of 3 bytes.
std::string Gif(int frames, uint16_t width, uint16_t height) {
  std::string gif = "GIF89a" + Le(width, 2) + Le(height, 2) + "\x81" + std::string(2, '\0') + std::string(12, 'p');
  for (int i = 0; i < frames; ++i) {
    gif += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    gif += "\x2C" + Le(0, 4) + Le(width, 2) + Le(height, 2) + "\x80" + std::string(6, 'p');
    gif += std::string("\x02\x03\x4C\x01\x00\x00", 6);
  }
  return gif + "\x3B";
}

// A classic (42) or BigTIFF (43) header and one directory of (tag, type, value).
std::string Tiff(bool big_endian, bool big_tiff, std::initializer_list<std::array<uint64_t, 3>> entries) {
  auto number = [big_endian](uint64_t value, int size) { return big_endian ? Be(value, size) : Le(value, size); };
  const int word = big_tiff ? 8 : 4;
  std::string tiff = big_endian ? "MM" : "II";
  tiff += number(big_tiff ? 43 : 42, 2);
  if (big_tiff) tiff += number(8, 2) + number(0, 2);
  tiff += number(big_tiff ? 16 : 8, word);
  tiff += number(entries.size(), big_tiff ? 8 : 2);
  for (const auto& [tag, type, value] : entries) {
    const int size = type == 3 ? 2 : type == 4 ? 4 : 8;
    std::string field = number(value, size);
    field.resize(size_t(word), '\0');  // left-justified in the value field
    tiff += number(tag, 2) + number(type, 2) + number(1, word) + field;
  }
  return tiff + number(0, word);
}

std::string Bmp(uint32_t header, uint64_t width, uint64_t height) {
  const int size = header == 12 ? 2 : 4;
  return "BM" + std::string(12, '\0') + Le(header, 4) + Le(width, size) + Le(height, size) + std::string(16, '\0');
}

// SOI, an APP0 segment, fill bytes, then `frame` (a marker and its segment).
std::string Jpeg(const std::string& frame) {
  return std::string("\xFF\xD8\xFF\xE0", 4) + Be(16, 2) + "JFIF" + std::string(10, '\0') + "\xFF\xFF" + frame;
}

std::string Sof(uint8_t marker, uint16_t width, uint16_t height) {
  return std::string("\xFF") + char(marker) + Be(17, 2) + "\x08" + Be(height, 2) + Be(width, 2) + std::string(10, 'c');
}

TEST(DeclaredPixels, OfWhatTheEncodersWrite) {
  ImageUtil::RegisterHandlers();
  const wxImage image = SolidImage(37, 23, wxColour(10, 20, 30));
  for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_JPEG}) {
    EXPECT_EQ(Declared(type, EncodeImage(image, type)), 37u * 23u) << "type " << type;
  }
  // GIF's encoder takes a picture with a palette only.
  unsigned char red = 10, green = 20, blue = 30;
  wxImage palettized = image.Copy();
  palettized.SetPalette(wxPalette(1, &red, &green, &blue));
  EXPECT_EQ(Declared(wxBITMAP_TYPE_GIF, EncodeImage(palettized, wxBITMAP_TYPE_GIF)), 37u * 23u + kGifFrameCost);
  EXPECT_EQ(Declared(wxBITMAP_TYPE_PNG, BlankPng(40000, 40000, 1)), 1600000000u);
}

TEST(DeclaredPixels, OfHandMadeHeaders) {
  struct Case {
    const char* name;
    wxBitmapType type;
    std::string bytes;
    std::optional<uint64_t> pixels;
  };
  const uint64_t frame = 8000u * 8000u + kGifFrameCost;
  const std::string three = Gif(3, 8000, 8000);
  const Case cases[] = {
      {"PNG cut inside its header", wxBITMAP_TYPE_PNG, BlankPng(9, 9).substr(0, 20), std::nullopt},
      {"PNG without IHDR first", wxBITMAP_TYPE_PNG, std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IDAT" +
                                                         Be(9, 4) + Be(9, 4), std::nullopt},
      {"GIF of three frames", wxBITMAP_TYPE_GIF, three, 3 * frame},
      {"GIF cut inside its third frame", wxBITMAP_TYPE_GIF, three.substr(0, three.size() - 4), 3 * frame},
      {"GIF cut before its third frame", wxBITMAP_TYPE_GIF, three.substr(0, three.size() - 31), 2 * frame},
      {"GIF without frames", wxBITMAP_TYPE_GIF, Gif(0, 100, 100), 0},
      {"BMP bottom-up", wxBITMAP_TYPE_BMP, Bmp(40, 40000, 40000), 1600000000u},
      {"BMP top-down", wxBITMAP_TYPE_BMP, Bmp(124, 40000, uint32_t(-40000)), 1600000000u},
      {"BMP core header", wxBITMAP_TYPE_BMP, Bmp(12, 65535, 65535), 65535u * 65535u},
      {"BMP cut short", wxBITMAP_TYPE_BMP, Bmp(40, 1, 1).substr(0, 20), std::nullopt},
      {"TIFF, little-endian", wxBITMAP_TYPE_TIFF, Tiff(false, false, {{254, 4, 0}, {256, 3, 40000}, {257, 4, 40000}}),
       1600000000u},
      {"TIFF, big-endian", wxBITMAP_TYPE_TIFF, Tiff(true, false, {{257, 3, 30000}, {256, 4, 50000}}), 1500000000u},
      {"BigTIFF", wxBITMAP_TYPE_TIFF, Tiff(false, true, {{256, 16, 100000}, {257, 4, 100000}}), 10000000000u},
      {"TIFF without a height", wxBITMAP_TYPE_TIFF, Tiff(false, false, {{256, 3, 40000}}), std::nullopt},
      {"TIFF with a width of another type", wxBITMAP_TYPE_TIFF, Tiff(false, false, {{256, 5, 1}, {257, 3, 1}}),
       std::nullopt},
      {"progressive JPEG", wxBITMAP_TYPE_JPEG, Jpeg(Sof(0xC2, 65535, 65000)), 65535u * 65000u},
      {"baseline JPEG", wxBITMAP_TYPE_JPEG, Jpeg(Sof(0xC0, 640, 480)), 640u * 480u},
      {"JPEG whose data comes first", wxBITMAP_TYPE_JPEG, Jpeg(std::string("\xFF\xDA", 2) + Be(8, 2)), std::nullopt},
      {"JPEG cut before its frame", wxBITMAP_TYPE_JPEG, Jpeg(""), std::nullopt},
      {"a format whose size is not read", wxBITMAP_TYPE_TGA, std::string(18, '\0'), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Declared(c.type, c.bytes), c.pixels) << c.name;
}

}  // namespace
}  // namespace app
