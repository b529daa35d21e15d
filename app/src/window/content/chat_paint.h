// Painting laid-out chat bubbles: the pictures, the centre tiled behind the
// text lines, the date and the lines; a bubble without its pictures as a
// plain rounded rectangle.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include "window/content/chat_layout.h"

namespace app {

// Draws, in `font` and black, the bubbles that reach into `area`, and of
// them only the text lines and centre tiles that do; `dc` and `area` are in
// the coordinates of the layout. No text is measured.
void DrawBubbles(wxDC& dc, const BubbleList& bubbles, const wxFont& font, const wxRect& area);

}  // namespace app
