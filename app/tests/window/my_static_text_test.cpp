// The text label (its size, its piece and text) and dragging a window by a
// control, plain and with the outline, through the pointer seam.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include <algorithm>
#include <memory>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "window/my_static_text.h"
#include "window/rw_window_move.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxFont kFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");

// What wxGTK does when another program breaks the capture's grab.
void BreakCapture() { wxWindow::GTKHandleCaptureLost(); }

TEST(MyStaticText, TakesTheExtentOfItsTextWhateverItIsGiven) {
  ShownFrame frame;
  auto* label = new MyStaticText(frame.get(), wxID_ANY, "Last Backup Date", kFont, nullptr, wxPoint(7, 9),
                                 wxSize(300, 100));
  EXPECT_EQ(label->GetSize(), MeasureText("Last Backup Date", kFont));
  EXPECT_EQ(label->GetBestSize(), label->GetSize());
  auto* later = new MyStaticText();
  ASSERT_TRUE(later->Create(frame.get(), wxID_ANY, "", kFont, nullptr, wxPoint(7, 40)));
  EXPECT_EQ(later->GetSize(), MeasureText("", kFont)) << "an empty text";
  EXPECT_EQ(later->GetSize().x, 0);

  label->SetText("Serial Number of the device");
  EXPECT_EQ(label->GetSize(), MeasureText("Last Backup Date", kFont)) << "until fitted";
  EXPECT_EQ(label->GetText(), "Serial Number of the device");
  label->FitToText();
  EXPECT_EQ(label->GetSize(), MeasureText("Serial Number of the device", kFont));
  EXPECT_EQ(label->GetPosition(), wxPoint(7, 9));
}

TEST(MyStaticText, PaintsItsTextInItsColourOverItsPieceInLine) {
  ShownFrame frame;
  const wxColour left(0, 0x60, 0), right(0, 0x30, 0);
  auto* label = new MyStaticText(frame.get(), wxID_ANY, "a a", kFont, nullptr, wxPoint(5, 5));
  label->SetForegroundColour(*wxRED);
  const wxSize size = label->GetSize();
  const wxBitmap piece(HalvesImage(size, left, right));
  label->SetBackgroundBitmap(&piece);

  const wxImage image = Rendered(*label);
  EXPECT_EQ(HexAt(image, 0, 0), Hex(left));
  EXPECT_EQ(HexAt(image, size.x - 1, size.y - 1), Hex(right));
  const wxRect ink = InkBox(image, {left, right});
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_TRUE(wxRect(size).Contains(ink));
  // The ink is the label's red, not the memory DC's black.
  int reddest = 0;
  for (int x = ink.x; x < ink.GetRight(); ++x) reddest = std::max(reddest, int(image.GetRed(x, ink.y + ink.height / 2)));
  EXPECT_GT(reddest, 0xC0);

  label->SetBackgroundBitmap(nullptr);
  EXPECT_EQ(HexAt(Rendered(*label), 0, 0), "#010203") << "no piece: nothing erased";
}

class DragTest : public testing::Test {
 protected:
  DragTest() : frame_(wxSize(200, 100), wxPoint(100, 100)), pointer_(wxPoint(130, 110)) {
    label_ = new MyStaticText(frame_.get(), wxID_ANY, "Title", kFont, frame_.get(), wxPoint(20, 5));
  }

  ShownFrame frame_;
  PointerAt pointer_;
  MyStaticText* label_;
};

TEST_F(DragTest, TheGrabbedPointStaysUnderThePointer) {
  SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  EXPECT_TRUE(label_->HasCapture());
  pointer_.MoveBy(25, -15);
  // The event's own position lags behind the moving window: only the pointer counts.
  SendMouse(*label_, wxEVT_MOTION, wxPoint(0, 0), true);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(125, 85));
  pointer_.MoveBy(-5, 40);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(0, 0), true);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(120, 125));
  // A second press while held takes no second capture.
  SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(10, 5));
  EXPECT_FALSE(label_->HasCapture());
  pointer_.MoveBy(50, 50);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(0, 0), true);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(120, 125)) << "the release ended the drag";
}

TEST_F(DragTest, MotionWithoutTheButtonHeldMovesNothing) {
  SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  pointer_.MoveBy(30, 30);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(0, 0), false);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(100, 100));
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(10, 5));
}

TEST_F(DragTest, ALostCaptureEndsTheDrag) {
  SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  BreakCapture();
  EXPECT_FALSE(label_->HasCapture());
  pointer_.MoveBy(30, 30);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(0, 0), true);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(100, 100));
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(10, 5));
}

TEST_F(DragTest, ALabelDestroyedMidDragGivesTheCaptureBack) {
  SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(10, 5));
  ASSERT_TRUE(label_->HasCapture());
  delete label_;
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(DragTest, ALabelWithoutTargetDoesNotDrag) {
  auto* plain = new MyStaticText(frame_.get(), wxID_ANY, "Name", kFont, nullptr, wxPoint(20, 40));
  SendMouse(*plain, wxEVT_LEFT_DOWN, wxPoint(3, 3));
  EXPECT_FALSE(plain->HasCapture());
  pointer_.MoveBy(30, 30);
  SendMouse(*plain, wxEVT_MOTION, wxPoint(0, 0), true);
  SendMouse(*plain, wxEVT_LEFT_UP, wxPoint(3, 3));
  EXPECT_EQ(frame_->GetPosition(), wxPoint(100, 100));
}

// The outline variant, driven from a plain child as a control would.
class OutlineTest : public DragTest {
 protected:
  OutlineTest() {
    control_ = new wxWindow(frame_.get(), wxID_ANY, wxPoint(0, 60), wxSize(50, 20));
    control_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) { RwWindowMove::OnCaptureLost(); });
  }

  void Send(wxEventType type, bool held) {
    wxMouseEvent event(type);
    event.SetLeftDown(held);
    if (type == wxEVT_LEFT_DOWN) RwWindowMove::OnLeftDownOutline(frame_.get(), control_, event, &offset_, &origin_);
    if (type == wxEVT_MOTION) RwWindowMove::OnMotionOutline(frame_.get(), control_, event, &offset_, &origin_);
    if (type == wxEVT_LEFT_UP) RwWindowMove::OnLeftUpOutline(frame_.get(), control_, event, &offset_, &origin_);
  }

  // The shown top-level windows other than the frame.
  wxWindow* Outline() const {
    for (wxWindow* window : wxTopLevelWindows) {
      if (window != frame_.get() && window->IsShown()) return window;
    }
    return nullptr;
  }

  wxWindow* control_;
  wxPoint offset_;
  wxPoint origin_;
};

TEST_F(OutlineTest, TheOutlineFollowsThePointerAndTheWindowMovesAtTheRelease) {
  Send(wxEVT_LEFT_DOWN, true);
  wxWindow* outline = Outline();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->GetRect(), frame_->GetRect());
  EXPECT_EQ(origin_, wxPoint(100, 100));
  pointer_.MoveBy(40, 20);
  Send(wxEVT_MOTION, true);
  EXPECT_EQ(outline->GetPosition(), wxPoint(140, 120));
  EXPECT_EQ(origin_, wxPoint(140, 120));
  EXPECT_EQ(frame_->GetPosition(), wxPoint(100, 100)) << "the window waits for the release";
  pointer_.MoveBy(5, 5);
  Send(wxEVT_LEFT_UP, false);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(145, 125));
  EXPECT_FALSE(control_->HasCapture());
  EXPECT_EQ(Outline(), nullptr);
  wxtest::PumpUntil([] { return wxTopLevelWindows.size() == 1; });
}

TEST_F(OutlineTest, ALostCaptureTakesTheOutlineAwayAndLeavesTheWindow) {
  Send(wxEVT_LEFT_DOWN, true);
  ASSERT_NE(Outline(), nullptr);
  BreakCapture();
  EXPECT_EQ(Outline(), nullptr);
  pointer_.MoveBy(40, 20);
  Send(wxEVT_MOTION, true);
  Send(wxEVT_LEFT_UP, false);
  EXPECT_EQ(frame_->GetPosition(), wxPoint(100, 100));
  wxtest::PumpUntil([] { return wxTopLevelWindows.size() == 1; });
}

TEST_F(OutlineTest, AControlGoingMidDragTakesItsOutlineAlong) {
  Send(wxEVT_LEFT_DOWN, true);
  ASSERT_NE(Outline(), nullptr);
  RwWindowMove::ReleaseCapture(control_);  // as a control's destructor does
  EXPECT_EQ(Outline(), nullptr);
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
  wxtest::PumpUntil([] { return wxTopLevelWindows.size() == 1; });
}

TEST(RwWindowMove, DrawsADottedRectangleOnEverySecondPixel) {
  wxBitmap bitmap(12, 8, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetPen(*wxWHITE_PEN);
    RwWindowMove::DrawDottedRect(dc, wxRect(1, 1, 10, 6));
  }
  const wxImage image = bitmap.ConvertToImage();
  for (const wxPoint& dot : {wxPoint(1, 1), wxPoint(3, 1), wxPoint(11, 1), wxPoint(1, 7), wxPoint(11, 7),
                             wxPoint(1, 5), wxPoint(11, 3)}) {
    EXPECT_EQ(HexAt(image, dot.x, dot.y), "#FFFFFF") << dot.x << "," << dot.y;
  }
  for (const wxPoint& gap : {wxPoint(2, 1), wxPoint(1, 2), wxPoint(5, 4), wxPoint(0, 0)}) {
    EXPECT_EQ(HexAt(image, gap.x, gap.y), "#000000") << gap.x << "," << gap.y;
  }
}

}  // namespace
}  // namespace app
