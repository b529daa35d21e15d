// WindowHost::Of: the top-level window, when it is a host.
#include "window/window_host.h"

#include <wx/toplevel.h>
#include <wx/window.h>

namespace app {

WindowHost* WindowHost::Of(const wxWindow* window) {
  return window != nullptr ? dynamic_cast<WindowHost*>(wxGetTopLevelParent(const_cast<wxWindow*>(window))) : nullptr;
}

}  // namespace app
