// The skinned dialogs under real keys: Escape and Enter end the About box
// and the file-information dialog as OK does, also from a value field; other
// keys, and these with a modifier, leave them open.
#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <vector>

#include "apptest/mouse.h"
#include "util/image_util.h"
#include "window/about_dialog.h"
#include "window/rw_info_dialog.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// A dialog whose ends are recorded instead of done: no modal loop is run.
template <class Dialog>
class Recording : public Dialog {
 public:
  void EndModal(int code) override { ended.push_back(code); }
  std::vector<int> ended;
};

class DialogKeys : public testing::Test {
 protected:
  DialogKeys() {
    ImageUtil::RegisterHandlers();
    background_ = ImageUtil::LoadSkinBitmap("image/dialog/dialog_bg.png", wxBITMAP_TYPE_PNG);
  }

  // Shows `dialog` with the pointer over its face: without a window manager
  // the keyboard goes where the pointer is.
  void ShowUnderThePointer(wxDialog& dialog) {
    dialog.Centre(wxBOTH);
    dialog.Show();
    ASSERT_TRUE(wxtest::PumpUntil([&dialog] { return dialog.IsShownOnScreen(); }));
    const wxPoint face = dialog.GetScreenPosition() + wxPoint(dialog.GetSize().x / 2, dialog.GetSize().y / 3);
    input_.MouseMove(face);
    ASSERT_TRUE(wxtest::PumpUntil([face] { return wxGetMousePosition() == face; }));
  }

  // Keys that must leave `dialog` open, then `key`, which must end it: the
  // first have been handled once the last one is.
  template <class Dialog>
  void ExpectOnlyTheLastEnds(Recording<Dialog>& dialog, int key) {
    input_.Char('a');
    input_.Char(WXK_TAB);
    input_.Char(WXK_ESCAPE, wxMOD_SHIFT);
    input_.Char(WXK_RETURN, wxMOD_CONTROL);
    input_.Char(key);
    EXPECT_TRUE(wxtest::PumpUntil([&dialog] { return !dialog.ended.empty(); })) << key;
    wxtest::Pump();
    EXPECT_EQ(dialog.ended, std::vector<int>{0}) << key;
  }

  ShownFrame frame_{wxSize(900, 640), wxPoint(0, 0)};
  wxUIActionSimulator input_;
  std::unique_ptr<wxBitmap> background_;
};

const int kEndingKeys[] = {WXK_ESCAPE, WXK_RETURN, WXK_NUMPAD_ENTER};

TEST_F(DialogKeys, EscapeAndEnterEndTheAboutBoxAsOkDoes) {
  ASSERT_NE(background_, nullptr);
  for (int key : kEndingKeys) {
    Recording<AboutDialog> dialog;
    ASSERT_TRUE(dialog.Create(background_.get(), frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
    ShowUnderThePointer(dialog);
    ExpectOnlyTheLastEnds(dialog, key);
    dialog.Hide();
  }
}

TEST_F(DialogKeys, EscapeAndEnterEndTheInformationDialogFromAValueField) {
  ASSERT_NE(background_, nullptr);
  for (int key : kEndingKeys) {
    Recording<RwInfoDialog> dialog;
    ASSERT_TRUE(dialog.Create(background_.get(), frame_.get(), wxID_ANY, "IMG_0001.JPG", wxDefaultPosition));
    ShowUnderThePointer(dialog);
    wxTextCtrl* field = nullptr;
    for (wxWindow* child : dialog.GetChildren()) {
      if (field == nullptr) field = dynamic_cast<wxTextCtrl*>(child);
    }
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    ASSERT_TRUE(wxtest::PumpUntil([field] { return wxWindow::FindFocus() == field; }));
    ExpectOnlyTheLastEnds(dialog, key);
    dialog.Hide();
  }
}

}  // namespace
}  // namespace app
