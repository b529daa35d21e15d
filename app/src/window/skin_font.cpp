// SkinFont: the face is given to the constructor only, never by SetFaceName.
#include "window/skin_font.h"

namespace app {

wxFont SkinFont(int points, wxFontWeight weight, bool underlined) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, underlined, "Arial", wxFONTENCODING_ISO8859_1);
}

}  // namespace app
