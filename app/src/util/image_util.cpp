// ImageUtil: theme archive entries as bitmaps, and cutting and tiling on
// memory device contexts.
#include "util/image_util.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <algorithm>

#include "util/app_util.h"

namespace app {
namespace {

// Empty: the resource folder's archive.
wxString theArchive;

// Bitmaps, memory DCs and the file system's archive cache are not shared
// across threads.
void RequireGuiThread() { wxASSERT_MSG(wxIsMainThread(), "theme images are made on the GUI thread"); }

wxString EntryLocation(const wxString& name) {
  return wxFileSystem::FileNameToURL(wxFileName(ImageUtil::ThemeArchive())) + "#zip:" + name;
}

// An invalid image for a missing archive or entry, or one that does not
// decode; none of them is reported.
wxImage LoadSkinImage(const wxString& name, wxBitmapType type) {
  RequireGuiThread();
  wxLogNull quiet;
  wxFileSystem files;
  std::unique_ptr<wxFSFile> entry(files.OpenFile(EntryLocation(name), wxFS_READ));
  wxImage image;
  if (entry == nullptr || entry->GetStream() == nullptr || !image.LoadFile(*entry->GetStream(), type)) {
    return wxImage();
  }
  return image;
}

std::unique_ptr<wxBitmap> ToBitmap(const wxImage& image) {
  if (!image.IsOk()) return nullptr;
  auto bitmap = std::make_unique<wxBitmap>(image, wxBITMAP_SCREEN_DEPTH);
  if (!bitmap->IsOk()) return nullptr;
  return bitmap;
}

void KeyOutFaintPixels(wxImage& image, int threshold) {
  if (!image.HasAlpha()) return;
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const unsigned char key[3] = {image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()};
  const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
  for (size_t i = 0; i < count; ++i) {
    if (alpha[i] == 0 || alpha[i] >= threshold) continue;
    std::copy(key, key + 3, rgb + 3 * i);
    alpha[i] = 0;
  }
}

// A new bitmap's pixels are undefined until something is drawn on them.
wxBitmap NewBlackBitmap(const wxSize& size) {
  wxBitmap bitmap(size, wxBITMAP_SCREEN_DEPTH);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxBLACK_BRUSH);
  dc.Clear();
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

void ImageUtil::RegisterHandlers() {
  // The file system would list a second zip handler.
  static const bool registered = [] {
    wxFileSystem::AddHandler(new wxZipFSHandler);
    wxInitAllImageHandlers();
    return true;
  }();
  (void)registered;
}

wxString ImageUtil::ThemeArchive() {
  return theArchive.empty() ? AppUtil::GetResourceDir() + "/Themes/default.zip" : theArchive;
}

void ImageUtil::SetThemeArchive(const wxString& archive) {
  RequireGuiThread();
  theArchive = archive;
}

std::unique_ptr<wxBitmap> ImageUtil::LoadSkinBitmap(const wxString& name, wxBitmapType type) {
  return ToBitmap(LoadSkinImage(name, type));
}

wxBitmap ImageUtil::GetSkinBitmap(const wxString& name, wxBitmapType type) {
  std::unique_ptr<wxBitmap> bitmap = LoadSkinBitmap(name, type);
  return bitmap != nullptr ? *bitmap : wxNullBitmap;
}

std::unique_ptr<wxBitmap> ImageUtil::LoadSkinBitmapKeyed(const wxString& name, int threshold, wxBitmapType type) {
  wxImage image = LoadSkinImage(name, type);
  if (!image.IsOk()) return nullptr;
  KeyOutFaintPixels(image, threshold);
  return ToBitmap(image);
}

wxBitmap ImageUtil::GetSubBitmap(const wxBitmap& source, int x, int y, int width, int height) {
  RequireGuiThread();
  const wxRect wanted(x, y, width, height);
  if (wanted.IsEmpty()) return wxNullBitmap;
  const wxRect inside = wanted.Intersect(wxRect(SizeOf(source)));
  if (inside.IsEmpty()) return wxNullBitmap;
  wxBitmap piece = NewBlackBitmap(wanted.GetSize());
  wxMemoryDC to(piece);
  wxMemoryDC from;
  from.SelectObjectAsSource(source);
  to.Blit(inside.x - x, inside.y - y, inside.width, inside.height, &from, inside.x, inside.y, wxCOPY, true);
  to.SelectObject(wxNullBitmap);
  return piece;
}

std::unique_ptr<wxBitmap> ImageUtil::CreateSubBitmap(const wxBitmap& source, int x, int y, int width, int height) {
  wxBitmap piece = GetSubBitmap(source, x, y, width, height);
  return piece.IsOk() ? std::make_unique<wxBitmap>(piece) : nullptr;
}

bool ImageUtil::TileBitmap(wxBitmap& target, const wxBitmap& tile) {
  RequireGuiThread();
  const wxSize area = SizeOf(target);
  const wxSize step = SizeOf(tile);
  if (area.x <= 0 || area.y <= 0 || step.x <= 0 || step.y <= 0) return true;
  wxMemoryDC from;
  from.SelectObjectAsSource(tile);
  wxMemoryDC to(target);
  for (int y = 0; y < area.y; y += step.y) {
    for (int x = 0; x < area.x; x += step.x) {
      to.Blit(x, y, std::min(step.x, area.x - x), std::min(step.y, area.y - y), &from, 0, 0, wxCOPY, true);
    }
  }
  return true;
}

wxSize ImageUtil::SizeOf(const wxBitmap& bitmap) { return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0); }

}  // namespace app
