// RenderedCell on a memory DC, InkBox over the pixels; ScreenPixels: a blit from the window's client DC.
#include "apptest/render.h"

#include <wx/dcclient.h>

namespace app {

wxImage RenderedCell(wxGridCellRenderer& renderer, wxGrid& grid, int row, int col, const wxRect& rect,
                     bool selected, const wxSize& canvas, const std::function<void(wxDC&)>& prepare,
                     const wxColour& ground) {
  wxBitmap bitmap(canvas.x, canvas.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(ground));
    dc.Clear();
    if (prepare) prepare(dc);
    // A table that keeps the attributes of its cells itself lends them.
    wxGridTableBase& table = *grid.GetTable();
    wxGridCellAttrPtr attr = table.CanHaveAttributes() ? grid.GetOrCreateCellAttrPtr(row, col)
                                                       : table.GetAttrPtr(row, col, wxGridCellAttr::Any);
    renderer.Draw(grid, *attr, dc, rect, row, col, selected);
  }
  return bitmap.ConvertToImage();
}

wxRect InkBox(const wxImage& image, std::initializer_list<wxColour> ground, wxRect area) {
  const wxRect whole(0, 0, image.GetWidth(), image.GetHeight());
  area = area.IsEmpty() ? whole : area.Intersect(whole);
  wxRect box;
  for (int y = area.y; y < area.GetBottom() + 1; ++y) {
    for (int x = area.x; x < area.GetRight() + 1; ++x) {
      const wxColour at(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
      bool isGround = false;
      for (const wxColour& colour : ground) isGround = isGround || at == colour;
      if (isGround) continue;
      box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    }
  }
  return box;
}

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
