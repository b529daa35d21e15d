// Browser: wxLaunchDefaultBrowser unless a test has put a launcher in its place.
#include "window/browser.h"

#include <wx/utils.h>

#include <utility>

namespace app {
namespace Browser {
namespace {

std::function<bool(const wxString&)>& Launcher() {
  static std::function<bool(const wxString&)> launcher;
  return launcher;
}

}  // namespace

bool Open(const wxString& url) { return Launcher() ? Launcher()(url) : wxLaunchDefaultBrowser(url); }

void SetLauncher(std::function<bool(const wxString&)> launcher) { Launcher() = std::move(launcher); }

}  // namespace Browser
}  // namespace app
