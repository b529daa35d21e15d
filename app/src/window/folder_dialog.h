// Asking the user for a folder: the one way the program opens the standard
// folder dialog. Tests put a chooser in its place.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>

class wxWindow;

namespace app {
namespace FolderDialog {

// The folder chosen in a modal folder dialog over `parent` showing
// `message`, opened in the user's home folder; nothing when the user cancels.
std::optional<wxString> Choose(wxWindow* parent, const wxString& message);
// Asks `chooser` from now on; an empty function goes back to the dialog.
void SetChooser(std::function<std::optional<wxString>(wxWindow*, const wxString&)> chooser);

}  // namespace FolderDialog
}  // namespace app
