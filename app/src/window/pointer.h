// Where the pointer is on the screen. A window dragged by a control follows
// this position rather than the mouse event's, which goes stale while the
// window moves under the pointer. Tests feed it through SetSource.
#pragma once

#include <wx/gdicmn.h>

#include <functional>

namespace app {
namespace Pointer {

// The pointer's position in screen coordinates.
wxPoint ScreenPosition();
// Takes positions from `source` from now on; an empty function goes back to
// the real pointer.
void SetSource(std::function<wxPoint()> source);

}  // namespace Pointer
}  // namespace app
