// What the data-kind screen's tests share: the program started in-process as
// it starts (ProgramTest) on the shipped theme and layout, over the reader's
// service or a stand-in, and the user's moves: choosing a backup on the
// list (its row selected, Next pressed), selecting a kind, clicking a cell
// or a button, Check All, and closing the window with the title bar's close
// button, which goes through the frame's close.
#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <optional>
#include <vector>

#include "domain/kind_obj.h"
#include "main_window_kit.h"
#include "window/content/rw_recovery_kind_window.h"

namespace app {

// A message box that a test expects, checked for its text and caption and
// answered with OK.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
 public:
  ExpectMessageBox(wxString message, wxString caption);

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override;

 private:
  wxString message_;
  wxString caption_;
};

class KindScreenTest : public ProgramTest {
 protected:
  // Closes the window when the test has not, and waits until it is gone.
  void TearDown() override;

  // Starts the program; the list screen shows the backups the service finds.
  void OpenFrame() { Start(); }
  // Closes the window as the title bar's close button does; true once it
  // is gone, which is once every task has ended.
  bool CloseFrame();
  // The two halves of CloseFrame: the window hides and its tasks are asked
  // to stop (during a modal loop: once the loop returns), then it goes.
  void RequestClose();
  bool WaitGone();

  RwRecoveryKindWindow& screen() { return *frame()->kind_window(); }
  // The frame's Device of the backup of that device name; NULL for none.
  Device* DeviceNamed(const wxString& name) const;

  // The user chooses `device` on the backup list: its row selected, Next
  // pressed. The list hides and the data-kind screen shows it.
  void Choose(Device& device);
  // Choose, then wait until every job it started has ended.
  void ChooseAndWait(Device& device);
  // True once no job of the screen and no task of the frame is pending.
  bool Idle();
  bool WaitIdle();

  // The user's moves on the data-kind screen.
  void SelectKind(int kind);
  void ClickCell(BvGrid& grid, int row, int col);
  void CheckAll(bool value);
  // A click on the screen's button `button_id`; a disabled one takes none.
  void Press(int button_id);
  // Recover, with the folder dialog answering `folder` (nothing: Cancel).
  void Recover(std::optional<wxString> folder);

  // The grid's column titles and widths, and the texts of a row.
  std::vector<wxString> Titles(BvGrid& grid);
  std::vector<int> Widths(BvGrid& grid);
  std::vector<wxString> RowTexts(int row);
};

}  // namespace app
