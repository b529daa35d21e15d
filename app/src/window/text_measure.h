// Measuring text for the skinned controls. A window's own GetTextExtent
// gives 0 by 0 (and a Gtk-CRITICAL) before its native window exists, so the
// controls measure on a memory DC that carries the font.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace app {

// A memory DC carrying one font, for measuring many texts with one DC.
// GUI thread only.
class TextMeter {
 public:
  // An invalid font measures in the normal font.
  explicit TextMeter(const wxFont& font);
  TextMeter(const TextMeter&) = delete;
  TextMeter& operator=(const TextMeter&) = delete;

  // The extent of `text`; a text with line ends measures all its lines.
  wxSize Extent(const wxString& text);
  // The height of one line of the font, whatever the text.
  int LineHeight();

 private:
  wxBitmap surface_;
  wxMemoryDC dc_;
};

// The extent of `text` in `font`; a text with line ends measures all its
// lines. GUI thread only.
wxSize MeasureText(const wxString& text, const wxFont& font);

}  // namespace app
