// Picture helpers over wxImage's encoders and wxZipOutputStream.
#include "apptest/picture_kit.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "kit/backup_kit.h"

namespace app {

wxImage SolidImage(int width, int height, const wxColour& colour) {
  wxImage image(width, height, false);
  image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
  return image;
}

std::unique_ptr<wxBitmap> SolidBitmap(const wxSize& size, const wxColour& colour) {
  return std::make_unique<wxBitmap>(SolidImage(size.x, size.y, colour));
}

wxImage HalvesImage(const wxSize& size, const wxColour& left, const wxColour& right) {
  wxImage image = SolidImage(size.x, size.y, right);
  image.SetRGB(wxRect(0, 0, size.x / 2, size.y), left.Red(), left.Green(), left.Blue());
  return image;
}

std::string EncodeImage(const wxImage& image, wxBitmapType type) {
  wxMemoryOutputStream out;
  EXPECT_TRUE(image.SaveFile(out, type));
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(value >> shift & 0xFF));
}

// A chunk: length, type, data, and the CRC over type and data.
void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBigEndian(png, uint32_t(data.size()));
  const std::string body = type + data;
  png += body;
  AppendBigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string BlankPng(uint32_t width, uint32_t height, uint32_t rows) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, no interlace
  // Each row: filter byte 0, then width bits of 0; compressed a row at a time.
  const std::string row(1 + (size_t(width) + 7) / 8, '\0');
  z_stream zip{};
  EXPECT_EQ(deflateInit(&zip, Z_BEST_COMPRESSION), Z_OK);
  std::string data;
  char out[64 << 10];
  rows = std::min(rows, height);
  for (uint32_t y = 0; y <= rows; ++y) {
    const bool last = y == rows;
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    zip.avail_in = last ? 0 : uInt(row.size());
    do {
      zip.next_out = reinterpret_cast<Bytef*>(out);
      zip.avail_out = sizeof out;
      deflate(&zip, last ? Z_FINISH : Z_NO_FLUSH);
      data.append(out, sizeof out - zip.avail_out);
    } while (zip.avail_out == 0);
  }
  deflateEnd(&zip);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", data);
  AppendChunk(png, "IEND", "");
  return png;
}

void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  kit::WriteFile(path, "");  // the folders above it
  wxFileOutputStream file(wxString::FromUTF8(path));
  wxZipOutputStream zip(file);
  for (const auto& [name, bytes] : entries) {
    ASSERT_TRUE(zip.PutNextEntry(wxString::FromUTF8(name)));
    zip.Write(bytes.data(), bytes.size());
  }
  ASSERT_TRUE(zip.Close());
}

wxString Hex(const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX); }

wxString HexAt(const wxImage& image, int x, int y) { return Hex(ColourAt(image, x, y)); }

wxImage Pixels(const wxBitmap& bitmap) { return bitmap.ConvertToImage(); }

wxColour ColourAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

double Luminance(const wxColour& colour) {
  auto linear = [](unsigned char c) {
    const double s = c / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

double ContrastRatio(const wxColour& a, const wxColour& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace app
