// RwNativeRadioButton: the renderer's radio mark, measured for this window.
#include "window/rw_native_radio_button.h"

#include <wx/renderer.h>

namespace app {

wxSize RwNativeRadioButton::MarkSize() { return wxRendererNative::Get().GetCheckBoxSize(this); }

void RwNativeRadioButton::Render(wxDC& dc) {
  const wxSize mark = MarkSize();
  const int flags = GetValue() ? int(wxCONTROL_CHECKED) : 0;
  wxRendererNative::Get().DrawRadioBitmap(this, dc, wxRect(mark), flags);
  RenderText(dc, mark.x + GetSpacing());
}

void RwNativeRadioButton::FitSize() { FitBeside(MarkSize()); }

}  // namespace app
