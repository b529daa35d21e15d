// The folder dialog of Recover as GTK shows it: the program's message, and
// the user's home folder open, where Open takes the folder shown or a path
// typed with Ctrl+L.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dirdlg.h>
#include <wx/testing.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "window/folder_dialog.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// What GTK's chooser showed.
struct ShownChooser {
  wxString message;
  std::string folder;
  bool open_takes_it = false;
};

// The folder the chooser shows; empty on its Recent view, which has none.
std::string CurrentFolder(GtkWidget* chooser) {
  std::unique_ptr<gchar, decltype(&g_free)> folder(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser)),
                                                  g_free);
  return folder != nullptr ? folder.get() : "";
}

// Shows the dialog that FolderDialog made, reads back what GTK put in it,
// and cancels.
class ExpectFolderDialog : public wxExpectModalBase<wxDirDialog, ExpectFolderDialog> {
 public:
  explicit ExpectFolderDialog(ShownChooser* shown) : shown_(shown) {}

 protected:
  int OnInvoked(wxDirDialog* dialog) const override {
    shown_->message = dialog->GetMessage();
    GtkWidget* chooser = dialog->GetHandle();
    dialog->Show();
    // The chooser loads its folder once shown; the Recent view never has one.
    wxtest::PumpUntil([chooser] { return !CurrentFolder(chooser).empty(); }, std::chrono::seconds(5));
    shown_->folder = CurrentFolder(chooser);
    GtkWidget* open = gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    shown_->open_takes_it = open != nullptr && gtk_widget_is_sensitive(open);
    dialog->Hide();
    return wxID_CANCEL;
  }

 private:
  ShownChooser* shown_;
};

TEST(FolderDialog, OpensInTheHomeFolderWhereOpenTakesIt) {
  ShownChooser shown;
  std::optional<wxString> chosen;
  wxTEST_DIALOG(chosen = FolderDialog::Choose(nullptr, "Select a output folder"), ExpectFolderDialog(&shown));
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(shown.message, "Select a output folder");
  EXPECT_EQ(shown.folder, std::getenv("HOME"));
  EXPECT_TRUE(shown.open_takes_it);
}

}  // namespace
}  // namespace app
