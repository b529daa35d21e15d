// MeasureText: one memory DC, made on first use, with the caller's font.
#include "window/text_measure.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace app {

wxSize MeasureText(const wxString& text, const wxFont& font) {
  // A DC needs a surface to measure on; one pixel is enough.
  wxBitmap surface(1, 1);
  wxMemoryDC dc(surface);
  dc.SetFont(font.IsOk() ? font : *wxNORMAL_FONT);
  wxCoord width = 0;
  wxCoord height = 0;
  dc.GetMultiLineTextExtent(text, &width, &height);
  return wxSize(width, height);
}

}  // namespace app
