// RoundedRegion: a white rounded rectangle on black, black cut away.
#include "window/rounded_shape.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace app {

wxRegion RoundedRegion(const wxSize& size, double radius) {
  if (size.x <= 0 || size.y <= 0) return wxRegion();
  wxBitmap bitmap(size.x, size.y);
  {
    wxMemoryDC dc(bitmap);
    // A new bitmap's pixels are not defined: every one that the rectangle
    // leaves must be black.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(0, 0, size.x, size.y, radius);
  }
  return wxRegion(bitmap, *wxBLACK, 0);
}

}  // namespace app
