// What the data-kind screen's tests share: the screen in its frame on the
// shipped theme and layout, over the reader's service or a stand-in, and the
// user's moves (choosing a backup, selecting a kind, clicking a cell or a
// button, Check All). The frame is the one thing to change when the main
// frame holds the screen: OpenFrame makes it, CloseFrame closes it as the
// title bar does and waits until it is gone.
#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apptest/kind_screen_host.h"
#include "domain/kind_obj.h"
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

class KindScreenTest : public testing::Test {
 protected:
  // The shipped layout and theme of the build tree, the program's resources.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;

  // The frame over the backups that the service finds, shown.
  void OpenFrame();
  // Closes the frame as the title bar does; true once it is gone, which is
  // once every task has ended.
  bool CloseFrame();
  // The two halves of CloseFrame.
  void RequestClose();
  bool WaitGone();
  bool FrameGone() const { return !frame_; }

  KindScreenHost& host() { return *host_; }
  RwRecoveryKindWindow& screen() { return host_->screen(); }

  // Hands `device` to the screen, as the backup list does, and waits until
  // every job it started has ended.
  void ChooseAndWait(Device& device);
  // True once no job of the screen and no task of the frame is pending.
  bool Idle();
  bool WaitIdle();

  // The user's moves.
  void SelectKind(int kind);
  void ClickCell(BvGrid& grid, int row, int col);
  void CheckAll(bool value);
  void Press(int button_id);
  // Recover, with the folder dialog answering `folder` (nothing: Cancel).
  void Recover(std::optional<wxString> folder);

  // The grid's column titles and widths, and the texts of a row.
  std::vector<wxString> Titles(BvGrid& grid);
  std::vector<int> Widths(BvGrid& grid);
  std::vector<wxString> RowTexts(int row);

 private:
  KindScreenHost* host_ = nullptr;
  wxWeakRef<wxFrame> frame_;
};

}  // namespace app
