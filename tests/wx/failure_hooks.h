// What turns a wx assert, a GTK critical message or an unexpected modal
// dialog into a failure of the running test.
#pragma once

#include <wx/modalhook.h>

namespace wxtest {

class FailureHooks {
 public:
  // Installs every hook; they stay until the object goes.
  FailureHooks();
  ~FailureHooks();
  FailureHooks(const FailureHooks&) = delete;
  FailureHooks& operator=(const FailureHooks&) = delete;

 private:
  // The last hook asked: wxTEST_DIALOG's own hook answers the dialogs a test
  // expects before this one sees them.
  class UnexpectedDialog : public wxModalDialogHook {
   protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
  };

  UnexpectedDialog dialogs_;
  wxAssertHandler_t previousAssert_;
  unsigned gtkHandler_;
  unsigned gdkHandler_;
  unsigned gobjectHandler_;
};

}  // namespace wxtest
