// Measuring text for the skinned controls. A window's own GetTextExtent
// gives 0 by 0 (and a Gtk-CRITICAL) before its native window exists, so the
// controls measure on a memory DC that carries the font.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace app {

// The extent of `text` in `font`; a text with line ends measures all its
// lines. GUI thread only.
wxSize MeasureText(const wxString& text, const wxFont& font);

}  // namespace app
