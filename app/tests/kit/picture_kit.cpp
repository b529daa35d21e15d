// Picture helpers over wxImage's encoders and wxZipOutputStream.
#include "apptest/picture_kit.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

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

wxString HexAt(const wxImage& image, int x, int y) {
  return Hex(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
}

wxImage Pixels(const wxBitmap& bitmap) { return bitmap.ConvertToImage(); }

}  // namespace app
