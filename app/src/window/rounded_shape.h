// The shape of the borderless windows: a rounded rectangle as a region, the
// region SetShape takes. Made from a bitmap, so that it needs no window and
// tests call it as they are.
#pragma once

#include <wx/gdicmn.h>
#include <wx/region.h>

namespace app {

// The rounded rectangle of `size` with corners of `radius`: the white of a
// bitmap cleared to black, on which the rectangle is drawn in white. An
// empty region for a size without area.
wxRegion RoundedRegion(const wxSize& size, double radius);

}  // namespace app
