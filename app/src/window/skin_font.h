// The skin's font: the "Arial" face (Liberation Sans on Debian, metric-
// compatible), family swiss, ISO 8859-1, at the point size a window asks for.
#pragma once

#include <wx/font.h>

namespace app {

wxFont SkinFont(int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool underlined = false);

}  // namespace app
