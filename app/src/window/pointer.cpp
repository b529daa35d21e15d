// Pointer: wxGetMousePosition unless a test has put a source in its place.
#include "window/pointer.h"

#include <wx/window.h>

#include <utility>

namespace app {
namespace Pointer {
namespace {

std::function<wxPoint()>& Source() {
  static std::function<wxPoint()> source;
  return source;
}

}  // namespace

wxPoint ScreenPosition() { return Source() ? Source()() : wxGetMousePosition(); }

void SetSource(std::function<wxPoint()> source) { Source() = std::move(source); }

}  // namespace Pointer
}  // namespace app
