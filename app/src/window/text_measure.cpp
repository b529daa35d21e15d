// TextMeter and MeasureText: a memory DC with the caller's font.
#include "window/text_measure.h"

namespace app {

// A DC needs a surface to measure on; one pixel is enough.
TextMeter::TextMeter(const wxFont& font) : surface_(1, 1), dc_(surface_) {
  dc_.SetFont(font.IsOk() ? font : *wxNORMAL_FONT);
}

wxSize TextMeter::Extent(const wxString& text) {
  wxCoord width = 0;
  wxCoord height = 0;
  dc_.GetMultiLineTextExtent(text, &width, &height);
  return wxSize(width, height);
}

int TextMeter::LineHeight() { return dc_.GetCharHeight(); }

wxSize MeasureText(const wxString& text, const wxFont& font) { return TextMeter(font).Extent(text); }

}  // namespace app
