// Reading back what a window draws. Rendered runs a control's drawing
// halves (RenderBackground, where it paints on erase, then Render) on a
// memory DC, RenderedCell a grid cell renderer; ScreenPixels reads what a
// shown window put on the screen.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/window.h>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace app {

namespace render_detail {
template <class T, class = void>
struct HasBackground : std::false_type {};
template <class T>
struct HasBackground<T, std::void_t<decltype(std::declval<T&>().RenderBackground(std::declval<wxDC&>()))>>
    : std::true_type {};
}  // namespace render_detail

// The control's drawing on a bitmap of its client size (or `size`), which
// starts in `ground` so that what is left undrawn shows.
template <class Control>
wxImage Rendered(Control& control, wxSize size = wxDefaultSize, const wxColour& ground = wxColour(1, 2, 3)) {
  if (size == wxDefaultSize) size = control.GetClientSize();
  wxBitmap bitmap(size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(ground));
    dc.Clear();
    if constexpr (render_detail::HasBackground<Control>::value) control.RenderBackground(dc);
    control.Render(dc);
  }
  return bitmap.ConvertToImage();
}

// `renderer`'s drawing of cell (row, col) of `grid` at `rect`, with the
// cell's attributes, on a bitmap of `canvas` size that starts in `ground`.
// `prepare` runs on the DC first, to leave on it what an earlier cell left.
wxImage RenderedCell(wxGridCellRenderer& renderer, wxGrid& grid, int row, int col, const wxRect& rect,
                     bool selected, const wxSize& canvas, const std::function<void(wxDC&)>& prepare = {},
                     const wxColour& ground = wxColour(1, 2, 3));

// The bounding box of the pixels of `image`, within `area` (all of it when
// empty), that have none of the `ground` colours: where text was drawn, as
// text is checked by its box and never by its glyphs. Empty when none.
wxRect InkBox(const wxImage& image, std::initializer_list<wxColour> ground, wxRect area = wxRect());

// The smallest rectangle holding every pixel of `image` whose red, green
// and blue `drawn` accepts; empty when there is none.
template <class Test>
wxRect BoundsWhere(const wxImage& image, Test drawn) {
  wxRect bounds;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (!drawn(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) continue;
      bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
    }
  }
  return bounds;
}

// What `window`, shown, has on the screen now: its client area blitted from
// a client DC (X11 only; GetAsBitmap is not implemented there).
wxImage ScreenPixels(wxWindow& window);

}  // namespace app
