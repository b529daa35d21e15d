// FailureHooks: assert handler, GLib log handler and modal dialog hook.
#include "failure_hooks.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

namespace wxtest {
namespace {

// Asserts fire inside GTK callbacks, where an exception must not pass:
// record the failure and go on.
void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
  ADD_FAILURE_AT(static_cast<const char*>(file.utf8_str()), line)
      << "wx assert \"" << cond.utf8_str() << "\" failed in " << func.utf8_str() << ": " << msg.utf8_str();
}

void OnCritical(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
  ADD_FAILURE() << (domain != nullptr ? domain : "") << "-CRITICAL: " << (message != nullptr ? message : "");
}

unsigned FailOnCritical(const char* domain) {
  return g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                           OnCritical, nullptr);
}

}  // namespace

FailureHooks::FailureHooks()
    : previousAssert_(wxSetAssertHandler(OnAssert)),
      gtkHandler_(FailOnCritical("Gtk")),
      gdkHandler_(FailOnCritical("Gdk")),
      gobjectHandler_(FailOnCritical("GLib-GObject")) {
  dialogs_.Register();
}

FailureHooks::~FailureHooks() {
  dialogs_.Unregister();
  g_log_remove_handler("GLib-GObject", gobjectHandler_);
  g_log_remove_handler("Gdk", gdkHandler_);
  g_log_remove_handler("Gtk", gtkHandler_);
  wxSetAssertHandler(previousAssert_);
}

int FailureHooks::UnexpectedDialog::Enter(wxDialog* dialog) {
  wxString text = dialog->GetTitle();
  if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) text += ": " + box->GetMessage();
  ADD_FAILURE() << "unexpected modal dialog \"" << text.utf8_str() << "\"";
  return wxID_CANCEL;
}

}  // namespace wxtest
