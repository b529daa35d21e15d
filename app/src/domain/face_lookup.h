// The windows' typed look-ups of the skin layout, each with the value a
// window uses when the layout file lacks the key.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "domain/face_map.h"

namespace app {
namespace FaceLookup {

// The stored rectangle, or NULL when the key was never stored.
const FaceRect* Find(const wxString& key);
// The four numbers; all 0 when missing.
FaceRect Rect(const wxString& key);
// (x, y); (0, 0) when missing.
wxPoint Position(const wxString& key);
// Opaque red x, green y, blue width, each held to 0-255; black when missing.
wxColour Colour(const wxString& key);
// height; 9 when missing or not above 0.
int PointSize(const wxString& key);
// x is not 0; false when missing.
bool Bold(const wxString& key);

}  // namespace FaceLookup
}  // namespace app
