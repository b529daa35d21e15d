// KindScreenTest: the frame's life and the user's moves.
#include "kind_screen_fixture.h"

#include <wx/checkbox.h>

#include "domain/face_map.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/folder_dialog.h"
#include "wxtest/wx_test.h"

namespace app {

ExpectMessageBox::ExpectMessageBox(wxString message, wxString caption)
    : message_(std::move(message)), caption_(std::move(caption)) {}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const {
  EXPECT_EQ(dialog->GetMessage(), message_);
  EXPECT_EQ(dialog->GetCaption(), caption_);
  return wxID_OK;
}

void KindScreenTest::SetUpTestSuite() {
  ImageUtil::RegisterHandlers();
  AppUtil::Init();
  ASSERT_EQ(ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml"), 0);
}

void KindScreenTest::TearDownTestSuite() { FaceMapClear(); }

void KindScreenTest::TearDown() {
  FolderDialog::SetChooser({});
  if (host_ != nullptr) {
    EXPECT_TRUE(CloseFrame());
  }
}

void KindScreenTest::OpenFrame() {
  host_ = new KindScreenHost();
  frame_ = host_;
  host_->Show();
  wxtest::Pump();
}

bool KindScreenTest::CloseFrame() {
  RequestClose();
  return WaitGone();
}

void KindScreenTest::RequestClose() { host_->RequestClose(); }

bool KindScreenTest::WaitGone() {
  const bool gone = wxtest::PumpUntil([this] { return !frame_; });
  if (gone) host_ = nullptr;
  return gone;
}

void KindScreenTest::ChooseAndWait(Device& device) {
  host_->Choose(device);
  EXPECT_TRUE(WaitIdle());
}

bool KindScreenTest::Idle() { return screen().pending_jobs() == 0 && host_->Tasks().Pending() == 0; }

bool KindScreenTest::WaitIdle() { return wxtest::PumpUntil([this] { return Idle(); }); }

void KindScreenTest::SelectKind(int kind) { screen().tree()->SelectItem(screen().KindItem(kind), true); }

void KindScreenTest::ClickCell(BvGrid& grid, int row, int col) {
  wxGridEvent click(grid.GetId(), wxEVT_GRID_CELL_LEFT_CLICK, &grid, row, col);
  grid.GetEventHandler()->ProcessEvent(click);
}

void KindScreenTest::CheckAll(bool value) {
  wxCheckBox& box = *screen().check_all();
  box.SetValue(value);
  wxCommandEvent click(wxEVT_CHECKBOX, box.GetId());
  click.SetEventObject(&box);
  click.SetInt(value);
  box.GetEventHandler()->ProcessEvent(click);
}

void KindScreenTest::Press(int button_id) {
  wxCommandEvent click(wxEVT_BUTTON, button_id);
  screen().GetEventHandler()->ProcessEvent(click);
}

void KindScreenTest::Recover(std::optional<wxString> folder) {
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
  std::vector<wxString> texts{screen().list_table()->Label(row)};
  for (int col = 1; col < screen().list_grid()->GetNumberCols(); ++col) {
    texts.push_back(screen().list_grid()->GetCellValue(row, col));
  }
  return texts;
}

}  // namespace app
