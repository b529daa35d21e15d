// FolderDialog: wxDirDialog unless a test has put a chooser in its place.
#include "window/folder_dialog.h"

#include <wx/dirdlg.h>
#include <wx/utils.h>

#include <utility>

namespace app {
namespace FolderDialog {
namespace {

std::function<std::optional<wxString>(wxWindow*, const wxString&)>& Chooser() {
  static std::function<std::optional<wxString>(wxWindow*, const wxString&)> chooser;
  return chooser;
}

std::optional<wxString> AskTheUser(wxWindow* parent, const wxString& message) {
  // Without a folder GTK's chooser opens on its Recent view, where a path
  // typed with Ctrl+L cannot be accepted.
  wxDirDialog dialog(parent, message, wxGetHomeDir(), 0, wxDefaultPosition, wxDefaultSize, wxDirDialogNameStr);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetPath();
}

}  // namespace

std::optional<wxString> Choose(wxWindow* parent, const wxString& message) {
  return Chooser() ? Chooser()(parent, message) : AskTheUser(parent, message);
}

void SetChooser(std::function<std::optional<wxString>(wxWindow*, const wxString&)> chooser) {
  Chooser() = std::move(chooser);
}

}  // namespace FolderDialog
}  // namespace app
