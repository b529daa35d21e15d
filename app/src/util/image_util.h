// Theme images: bitmaps loaded from the entries of the theme archive
// Themes/default.zip, and the cutting and tiling of bitmaps that the skinned
// windows use for their backgrounds. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

namespace app {

class ImageUtil {
 public:
  virtual ~ImageUtil() = default;

  // Registers the archive handler of the virtual file system and the image
  // handlers; the application calls it at start-up. Later calls do nothing.
  static void RegisterHandlers();

  // The theme archive: the resource folder's Themes/default.zip, or the
  // archive given to SetThemeArchive.
  static wxString ThemeArchive();
  // Reads theme images from `archive` from now on; the empty text goes back
  // to the resource folder's archive.
  static void SetThemeArchive(const wxString& archive);

  // The archive entry `name` (such as "image/base/bg.png") decoded as
  // `type`; nullptr when the archive or the entry is missing or does not
  // decode.
  static std::unique_ptr<wxBitmap> LoadSkinBitmap(const wxString& name, wxBitmapType type);
  // The same by value; wxNullBitmap where LoadSkinBitmap gives nullptr.
  static wxBitmap GetSkinBitmap(const wxString& name, wxBitmapType type);
  // LoadSkinBitmap, with every pixel whose alpha is above 0 and below
  // `threshold` made fully transparent in the image's mask colour.
  static std::unique_ptr<wxBitmap> LoadSkinBitmapKeyed(const wxString& name, int threshold, wxBitmapType type);

  // A width by height bitmap holding that rectangle of `source`, where the
  // source is masked or the rectangle runs past it black; wxNullBitmap for
  // an empty rectangle or one wholly outside the source.
  static wxBitmap GetSubBitmap(const wxBitmap& source, int x, int y, int width, int height);
  // The same as a bitmap of the caller's; nullptr where GetSubBitmap gives
  // wxNullBitmap.
  static std::unique_ptr<wxBitmap> CreateSubBitmap(const wxBitmap& source, int x, int y, int width, int height);
  // Covers `target` with copies of `tile` from its top left corner, the last
  // column and row cut at the target's edges; an empty tile or target is
  // left alone. Returns true.
  static bool TileBitmap(wxBitmap& target, const wxBitmap& tile);

  // The bitmap's size; 0 by 0 for wxNullBitmap, whose own sizes assert.
  static wxSize SizeOf(const wxBitmap& bitmap);
};

}  // namespace app
