// ScreenPixels: a blit from the window's client DC.
#include "apptest/render.h"

#include <wx/dcclient.h>

namespace app {

wxImage ScreenPixels(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  wxBitmap bitmap(size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1, 24);
  {
    wxMemoryDC memory(bitmap);
    wxClientDC screen(&window);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  }
  return bitmap.ConvertToImage();
}

}  // namespace app
