// Making a skinned button the way every window of the program does: its
// three theme pictures, the size of the normal one, placed by that size, over
// the piece of its parent's picture that lies under it. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <functional>

namespace app {

class RwBitmapButton;

// The theme entries of a button's pictures.
struct ButtonImages {
  const char* normal;
  const char* current;  // under the pointer
  const char* pressed;
};

// The caption buttons of the window's and the dialogs' own title bars.
extern const ButtonImages kCloseButtonImages;
extern const ButtonImages kMinimizeButtonImages;

// At least 1 by 1: a native window of no width or height is not made.
wxSize AtLeastOnePixel(const wxSize& size);

// A new button on `parent` at the position `place` gives for the size of its
// normal picture (0 by 0 when the theme lacks it), as large as that picture,
// with the piece of `ground` under it as its background; a missing picture
// is left out.
RwBitmapButton* NewSkinButton(wxWindow* parent, int id, const ButtonImages& images,
                              const std::function<wxPoint(const wxSize&)>& place, const wxBitmap& ground);

}  // namespace app
