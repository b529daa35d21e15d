// KindScreenTest: the user's moves on the started program.
#include "kind_screen_fixture.h"

#include <wx/checkbox.h>

#include "apptest/program_moves.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/folder_dialog.h"
#include "wxtest/wx_test.h"

namespace app {

// Turns the user's moves into events and button presses on the running program, and waits by
// pumping the event loop until a condition holds. Moves act at once; the jobs they start end
// later, so a test follows them with WaitIdle or WaitGone.
ExpectMessageBox::ExpectMessageBox(wxString message, wxString caption)
    : message_(std::move(message)), caption_(std::move(caption)) {}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const {
  EXPECT_EQ(dialog->GetMessage(), message_);
  EXPECT_EQ(dialog->GetCaption(), caption_);
  // The checks above do not abort, so the box is answered even when its text is wrong.
  return wxID_OK;
}

void KindScreenTest::TearDown() {
  // A test's chooser may hold references to locals of its body, which are gone by now, so it is
  // dropped before the frame is closed.
  FolderDialog::SetChooser({});
  if (!FrameGone()) {
    EXPECT_TRUE(CloseFrame());
  }
  ProgramTest::TearDown();
}

bool KindScreenTest::CloseFrame() {
  RequestClose();
  return WaitGone();
}

void KindScreenTest::RequestClose() { PressClose(*frame()); }

bool KindScreenTest::WaitGone() {
  return wxtest::PumpUntil([this] { return FrameGone(); });
}

Device* KindScreenTest::DeviceNamed(const wxString& name) const {
  for (Device* device : frame()->Backups()) {
    if (device->name == name) return device;
  }
  return nullptr;
}

void KindScreenTest::Choose(Device& device) {
  // A failed ASSERT leaves only this function; ChooseAndWait goes on to its wait.
  ASSERT_TRUE(ChooseBackup(*frame(), device)) << "the list shows the backup";
  EXPECT_FALSE(frame()->list_window()->IsShown());
  EXPECT_TRUE(screen().IsShown());
}

void KindScreenTest::ChooseAndWait(Device& device) {
  Choose(device);
  EXPECT_TRUE(WaitIdle());
}

bool KindScreenTest::Idle() { return screen().pending_jobs() == 0 && frame()->Tasks().Pending() == 0; }

bool KindScreenTest::WaitIdle() {
  return wxtest::PumpUntil([this] { return Idle(); });
}

void KindScreenTest::SelectKind(int kind) { app::SelectKind(screen(), kind); }

void KindScreenTest::ClickCell(BvGrid& grid, int row, int col) {
  // The event names the cell directly, so a cell that is scrolled out of view or holds no record
  // can be clicked too. ProcessEvent returns after the handlers have run.
  wxGridEvent click(grid.GetId(), wxEVT_GRID_CELL_LEFT_CLICK, &grid, row, col);
  grid.GetEventHandler()->ProcessEvent(click);
}

void KindScreenTest::CheckAll(bool value) {
  wxCheckBox& box = *screen().check_all();
  // SetValue sends no event, so the click is made by hand once the box already shows its new
  // value, as after a real click.
  box.SetValue(value);
  wxCommandEvent click(wxEVT_CHECKBOX, box.GetId());
  click.SetEventObject(&box);
  click.SetInt(value);
  box.GetEventHandler()->ProcessEvent(click);
}

void KindScreenTest::Press(int button_id) { PressButton(screen(), button_id); }

void KindScreenTest::Recover(std::optional<wxString> folder) {
  // The folder is captured by value because the chooser stays set after this function returns.
  FolderDialog::SetChooser([folder](wxWindow*, const wxString& message) {
    EXPECT_EQ(message, "Select a output folder");
    return folder;
  });
  Press(RwRecoveryKindWindow::ID_KIND_RECOVER);
}

std::vector<wxString> KindScreenTest::Titles(BvGrid& grid) {
  std::vector<wxString> titles;
  for (int col = 0; col < grid.GetNumberCols(); ++col) titles.push_back(grid.GetColLabelValue(col));
  return titles;
}

std::vector<int> KindScreenTest::Widths(BvGrid& grid) {
  std::vector<int> widths;
  for (int col = 0; col < grid.GetNumberCols(); ++col) widths.push_back(grid.GetColSize(col));
  return widths;
}

std::vector<wxString> KindScreenTest::RowTexts(int row) {
  // The first column's text is drawn beside the tick and its cell value is empty, so it comes from
  // the table's Label.
  std::vector<wxString> texts{screen().list_table()->Label(row)};
  for (int col = 1; col < screen().list_grid()->GetNumberCols(); ++col) {
    texts.push_back(screen().list_grid()->GetCellValue(row, col));
  }
  return texts;
}

}  // namespace app
