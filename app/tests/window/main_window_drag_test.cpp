// Dragging the borderless windows by their own title bars, through the
// pointer seam, and reading their places back: the main window by its title
// bar, the About box by its title. They hold the mouse capture, a real
// pointer grab on the display, so they run alone.
#include <gtest/gtest.h>

#include <memory>

#include "apptest/mouse.h"
#include "main_window_kit.h"
#include "util/image_util.h"
#include "window/about_dialog.h"
#include "window/my_static_text.h"
#include "window/title_window.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

using TitleBarDrag = ProgramTest;

TEST_F(TitleBarDrag, MovesTheWindowWithThePointerUntilReleased) {
  Start();
  TitleWindow* title = frame()->title_window();
  const wxPoint start = frame()->GetPosition();
  const wxPoint grab = start + wxPoint(300, 12);
  PointerAt pointer(grab);
  SendMouse(*title, wxEVT_LEFT_DOWN, wxPoint(300, 12));
  EXPECT_TRUE(title->HasCapture());
  pointer.MoveTo(grab + wxPoint(-120, 45));
  SendMouse(*title, wxEVT_MOTION, wxPoint(300, 12), true);
  ASSERT_TRUE(wxtest::PumpUntil([&] { return frame()->GetPosition() == start + wxPoint(-120, 45); }));
  SendMouse(*title, wxEVT_LEFT_UP, wxPoint(300, 12));
  EXPECT_FALSE(title->HasCapture());

  // Moving with the button up moves nothing.
  pointer.MoveTo(grab + wxPoint(10, 10));
  SendMouse(*title, wxEVT_MOTION, wxPoint(300, 12), false);
  wxtest::Pump();
  EXPECT_EQ(frame()->GetPosition(), start + wxPoint(-120, 45));
}

TEST_F(TitleBarDrag, ClosingDuringADragGivesTheCaptureBack) {
  Start();
  TitleWindow* title = frame()->title_window();
  PointerAt pointer(frame()->GetPosition() + wxPoint(300, 12));
  SendMouse(*title, wxEVT_LEFT_DOWN, wxPoint(300, 12));
  ASSERT_TRUE(title->HasCapture());
  CloseAndWait();
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(TitleBarDrag, TheAboutBoxMovesByItsTitleOnly) {
  Start();
  std::unique_ptr<wxBitmap> background = ImageUtil::LoadSkinBitmap("image/dialog/dialog_bg.png", wxBITMAP_TYPE_PNG);
  ASSERT_NE(background, nullptr);
  auto* dialog = new AboutDialog();
  ASSERT_TRUE(dialog->Create(background.get(), frame(), wxID_ANY, wxString(), wxDefaultPosition));
  dialog->Show();
  ASSERT_TRUE(wxtest::PumpUntil([dialog] { return dialog->IsShownOnScreen(); }));
  MyStaticText* title = nullptr;
  for (wxWindow* child : dialog->GetChildren()) title = title != nullptr ? title : dynamic_cast<MyStaticText*>(child);
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->GetText(), "About");

  const wxPoint at = dialog->GetPosition();
  PointerAt pointer(at + wxPoint(30, 15));
  // Elsewhere on the dialog a drag does nothing.
  SendMouse(*dialog, wxEVT_LEFT_DOWN, wxPoint(200, 200));
  pointer.MoveTo(at + wxPoint(130, 115));
  SendMouse(*dialog, wxEVT_MOTION, wxPoint(200, 200), true);
  SendMouse(*dialog, wxEVT_LEFT_UP, wxPoint(200, 200));
  wxtest::Pump();
  EXPECT_EQ(dialog->GetPosition(), at);

  pointer.MoveTo(at + wxPoint(30, 15));
  SendMouse(*title, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  pointer.MoveTo(at + wxPoint(90, 55));
  SendMouse(*title, wxEVT_MOTION, wxPoint(10, 5), true);
  ASSERT_TRUE(wxtest::PumpUntil([dialog, at] { return dialog->GetPosition() == at + wxPoint(60, 40); }));
  SendMouse(*title, wxEVT_LEFT_UP, wxPoint(10, 5));
  dialog->Destroy();
  wxtest::Pump();
}

}  // namespace
}  // namespace app
