// Opening a web address in the user's browser: the one way the hyperlink,
// the tool bar, the menu and the update result open a page. Tests put a
// recorder in its place.
#pragma once

#include <wx/string.h>

#include <functional>

namespace app {
namespace Browser {

// Opens `url`; false when no browser could be started.
bool Open(const wxString& url);
// Opens addresses through `launcher` from now on; an empty function goes
// back to the desktop's default browser.
void SetLauncher(std::function<bool(const wxString&)> launcher);

}  // namespace Browser
}  // namespace app
