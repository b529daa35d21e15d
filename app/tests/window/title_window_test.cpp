// The title bar of the started program: its size and title picture, its
// buttons against the window's width, close and minimize, the double click,
// the menu built and its commands sent as the menu sends them.
#include <gtest/gtest.h>

#include <wx/testing.h>

#include <memory>
#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "domain/domain_option.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "kit/backup_kit.h"
#include "main_window_kit.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/about_dialog.h"
#include "window/rw_bitmap_button.h"
#include "window/title_window.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

wxSize PictureSize(const char* name) { return ImageUtil::SizeOf(ImageUtil::GetSkinBitmap(name, wxBITMAP_TYPE_PNG)); }

class TitleBar : public ProgramTest {
 protected:
  TitleWindow* title() const { return frame()->title_window(); }
  void Click(int id) {
    wxWindow* button = title()->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }
  void Choose(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    title()->ProcessWindowEvent(command);
  }
};

TEST_F(TitleBar, SpansTheDisplayWithItsButtonsAtTheWindowsRightEdge) {
  Start();
  const FaceRect rect = FaceLookup::Rect("/face/titlewindow");
  EXPECT_EQ(title()->GetSize(), wxSize(wxGetDisplaySize().x, rect.height));
  // The piece of bg.png repeats along the display's width.
  const wxImage drawn = Rendered(*title());
  const wxImage bg = Pixels(ImageUtil::GetSkinBitmap("image/base/bg.png", wxBITMAP_TYPE_PNG));
  for (const wxPoint p : {wxPoint(5, 3), wxPoint(300, rect.height - 1)}) {
    EXPECT_EQ(HexAt(drawn, p.x, p.y), HexAt(bg, rect.x + p.x, rect.y + p.y));
    EXPECT_EQ(HexAt(drawn, p.x + rect.width, p.y), HexAt(bg, rect.x + p.x, rect.y + p.y)) << "tiled";
  }
  struct Button {
    int id;
    const char* normal;
  };
  const Button buttons[] = {{TitleWindow::ID_TITLE_CLOSE, "image/titlebar/close_normal.png"},
                            {TitleWindow::ID_TITLE_MINIMIZE, "image/titlebar/minimize_normal.png"},
                            {TitleWindow::ID_TITLE_SETTING, "image/titlebar/setting-normal.png"}};
  int right = title()->GetParent()->GetSize().x;
  for (const Button& button : buttons) {
    wxWindow* window = title()->FindWindow(button.id);
    ASSERT_NE(dynamic_cast<RwBitmapButton*>(window), nullptr) << button.normal;
    const wxSize size = PictureSize(button.normal);
    EXPECT_EQ(window->GetRect(), wxRect(wxPoint(right - size.x, 0), size)) << button.normal;
    right = window->GetPosition().x - 1;
  }
}

TEST_F(TitleBar, CloseQueuesTheCloseAndMinimizeIconizesTheWindow) {
  Start();
  Click(TitleWindow::ID_TITLE_CLOSE);
  EXPECT_TRUE(frame()->IsShown()) << "the close comes after the click";
  ASSERT_TRUE(wxtest::PumpUntil([this] { return FrameGone(); }));
}

// Minimize on a frame of the test's own that records what it is asked.
class IconizeRecorder : public MainFrameIDeviceBackup {
 public:
  void Iconize(bool iconize) override { asked.push_back(iconize); }
  std::vector<bool> asked;
};

TEST(TitleBarMinimize, IconizesItsOwnWindow) {
  ImageUtil::RegisterHandlers();
  ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml");
  auto* frame = new IconizeRecorder();
  ASSERT_TRUE(frame->CreateFrame(ID_MAIN_FRAME, wxString()));
  wxCommandEvent click(wxEVT_BUTTON, TitleWindow::ID_TITLE_MINIMIZE);
  frame->title_window()->ProcessWindowEvent(click);
  EXPECT_EQ(frame->asked, std::vector<bool>{true});
  frame->Destroy();
  wxtest::Pump();
  FaceMapClear();
}

TEST_F(TitleBar, ADoubleClickChangesNothing) {
  Start();
  const wxRect before = frame()->GetRect();
  SendMouse(*title(), wxEVT_LEFT_DCLICK, wxPoint(200, 10));
  wxtest::Pump();
  EXPECT_EQ(frame()->GetRect(), before);
  EXPECT_FALSE(frame()->IsMaximized());
  EXPECT_FALSE(title()->HasCapture());
}

TEST(TitleBarMenu, HoldsHelpSupportCheckForUpdateAndAboutApart) {
  const std::unique_ptr<wxMenu> menu = TitleWindow::CreateSettingMenu();
  struct Item {
    int id;
    const char* label;
  };
  const Item items[] = {{TitleWindow::ID_MENU_HELP, "Help"},         {wxID_SEPARATOR, ""},
                        {TitleWindow::ID_MENU_SUPPORT, "Support"},   {wxID_SEPARATOR, ""},
                        {TitleWindow::ID_MENU_CHECK_UPDATE, "Check for Update"}, {wxID_SEPARATOR, ""},
                        {TitleWindow::ID_MENU_ABOUT, "About"}};
  ASSERT_EQ(menu->GetMenuItemCount(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const wxMenuItem* item = menu->FindItemByPosition(i);
    if (items[i].id == wxID_SEPARATOR) {
      EXPECT_TRUE(item->IsSeparator()) << i;
      continue;
    }
    EXPECT_EQ(item->GetId(), items[i].id) << items[i].label;
    EXPECT_EQ(item->GetItemLabelText(), items[i].label);
    EXPECT_EQ(item->GetKind(), wxITEM_NORMAL) << items[i].label;
  }
}

TEST_F(TitleBar, HelpAndSupportOpenTheirPages) {
  Start();
  Choose(TitleWindow::ID_MENU_HELP);
  Choose(TitleWindow::ID_MENU_SUPPORT);
  EXPECT_EQ(opened(), (std::vector<wxString>{theDomainOption->GetHelpUrl(), theDomainOption->GetSupportUrl()}));
  EXPECT_FALSE(theDomainOption->GetHelpUrl().empty());
}

// Where the About box stood when the menu showed it, and on what.
struct ShownAbout {
  wxRect rect;
  wxWindow* parent = nullptr;
};

class ExpectAbout : public wxExpectModalBase<AboutDialog, ExpectAbout> {
 public:
  explicit ExpectAbout(ShownAbout* shown) : shown_(shown) {}

 protected:
  int OnInvoked(AboutDialog* dialog) const override {
    shown_->rect = dialog->GetRect();
    shown_->parent = dialog->GetParent();
    return 0;
  }

 private:
  ShownAbout* shown_;
};

TEST_F(TitleBar, AboutShowsTheBoxCentredOnTheWindow) {
  Start();
  ShownAbout shown;
  wxTEST_DIALOG(Choose(TitleWindow::ID_MENU_ABOUT), ExpectAbout(&shown));
  EXPECT_EQ(shown.parent, frame());
  const wxSize size = PictureSize("image/dialog/dialog_bg.png");
  EXPECT_EQ(shown.rect.GetSize(), size);
  const wxRect window = frame()->GetRect();
  EXPECT_EQ(shown.rect.GetPosition(),
            window.GetPosition() + wxPoint((window.width - size.x) / 2, (window.height - size.y) / 2));
}

TEST_F(TitleBar, AboutWithoutItsPictureIsLeftOutWithALine) {
  Start();
  // A theme of the window's pictures without the dialog's.
  kit::TempDir dir("theme");
  WriteZip(dir.path() + "/default.zip",
           {{"image/base/ok-normal.png", EncodeImage(SolidImage(8, 8, *wxRED), wxBITMAP_TYPE_PNG)}});
  ImageUtil::SetThemeArchive(wxString::FromUTF8(dir.path() + "/default.zip"));
  testing::internal::CaptureStderr();
  Choose(TitleWindow::ID_MENU_ABOUT);  // the harness fails any dialog shown
  const std::string error = testing::internal::GetCapturedStderr();
  ImageUtil::SetThemeArchive(wxString());
  EXPECT_EQ(error, "backupbrowser: no About box: the theme has no image/dialog/dialog_bg.png\n");
}

}  // namespace
}  // namespace app
