// The controls under real X input and on the screen: what GTK delivers to a
// button while its press holds the pointer, hovering, a double click whose
// first click puts another button under the pointer, a label dragging its
// window, the pieces painted at erase time read back from the screen, and a
// grid's selection with and without the focus and under the keys.
#include <gtest/gtest.h>

#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "window/bv_grid.h"
#include "window/my_static_text.h"
#include "window/pm_hyperlink_ctrl.h"
#include "window/rw_bitmap_button.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxColour kFrame(0x10, 0x10, 0x60);
const wxColour kPiece(0x40, 0x40, 0x40);
const wxColour kNormal(0x00, 0x80, 0x00);
const wxColour kPressed(0x00, 0x00, 0x80);
const wxColour kCurrent(0x80, 0x80, 0x00);
const wxSize kButton(40, 20);
const wxFont kFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");

class OnScreenTest : public testing::Test {
 protected:
  OnScreenTest() : frame_(wxSize(300, 200), wxPoint(200, 150)) {
    frame_->SetBackgroundColour(kFrame);
    Park();
  }

  // The pointer away from every window of the test.
  void Park() { MoveTo(wxPoint(5, 5)); }

  void MoveTo(const wxPoint& screen) {
    input_.MouseMove(screen);
    wxtest::PumpUntil([screen] { return wxGetMousePosition() == screen; });
  }

  RwBitmapButton* MakeButton() {
    auto* button = new RwBitmapButton(frame_.get(), wxID_ANY, wxPoint(20, 20), kButton, wxBORDER_NONE);
    button->SetNormalBitmap(SolidBitmap(wxSize(20, 20), kNormal))
        ->SetPressedBitmap(SolidBitmap(wxSize(20, 20), kPressed))
        ->SetCurrentBitmap(SolidBitmap(wxSize(20, 20), kCurrent))
        ->SetBackgroundBitmap(*SolidBitmap(kButton, kPiece));
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks_; });
    wxtest::Pump();
    return button;
  }

  // The colours of a shown button's image part and background.
  static std::pair<wxString, wxString> OnScreen(RwBitmapButton& button) {
    const wxImage image = ScreenPixels(button);
    return {HexAt(image, 10, 10), HexAt(image, 30, 10)};
  }

  // A grid of `rows` rows of one 200-pixel column, each reading a device
  // name, `shown` of them in view; and below it other_, a text control,
  // which takes the focus after it.
  BvGrid* MakeRowGrid(int rows, int shown) {
    auto* grid = new BvGrid(frame_.get(), wxID_ANY, wxPoint(10, 10), wxSize(200, shown * kRow));
    grid->CreateGrid(rows, 1, wxGrid::wxGridSelectRows);
    grid->SetColLabelSize(0);
    grid->SetRowLabelSize(0);
    grid->SetColSize(0, 200);
    grid->SetDefaultRowSize(kRow, true);
    for (int row = 0; row < rows; ++row) grid->SetCellValue(row, 0, "Maya's Phone");
    other_ = new wxTextCtrl(frame_.get(), wxID_ANY, "", wxPoint(10, 120), wxSize(200, 30));
    wxtest::Pump();
    return grid;
  }
  static constexpr int kRow = 24;

  void ClickAt(const wxPoint& screen) {
    MoveTo(screen);
    input_.MouseClick();
    wxtest::PumpUntil([] { return !wxGetMouseState().LeftIsDown(); });
  }

  ShownFrame frame_;
  wxUIActionSimulator input_;
  int clicks_ = 0;
  wxTextCtrl* other_ = nullptr;
};

// The ground of a grid row: the colour at the middle of its right end,
// where no text reaches.
wxColour RowGround(const wxImage& image, const wxRect& row) {
  return ColourAt(image, row.GetRight() - 2, row.y + row.height / 2);
}

// The contrast of the text in `area` of `image` against the area's ground:
// that of the pixel farthest from it.
double TextContrast(const wxImage& image, const wxRect& area) {
  const wxColour ground = RowGround(image, area);
  double most = 1;
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
      most = std::max(most, ContrastRatio(ground, ColourAt(image, x, y)));
    }
  }
  return most;
}

TEST_F(OnScreenTest, AHoveredButtonShowsItsCurrentImageAndLeavesIt) {
  RwBitmapButton* button = MakeButton();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return OnScreen(*button) == std::make_pair(Hex(kNormal), Hex(kPiece)); }));
  MoveTo(button->GetScreenPosition() + wxPoint(5, 5));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return button->GetState() == 1; }));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return OnScreen(*button).first == Hex(kCurrent); }));
  Park();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return button->GetState() == 4; }));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return OnScreen(*button).first == Hex(kNormal); }));
}

TEST_F(OnScreenTest, APressReleasedOutsideTheButtonDoesNotClick) {
  RwBitmapButton* button = MakeButton();
  const wxPoint inside = button->GetScreenPosition() + wxPoint(5, 5);
  MoveTo(inside);
  input_.MouseDown();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return button->GetState() == 2; }));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return OnScreen(*button).first == Hex(kPressed); }));
  // The press's grab: GTK sends the button motion, no leave.
  MoveTo(inside + wxPoint(0, 60));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return button->GetState() == 4; }));
  input_.MouseUp();
  wxtest::PumpUntil([] { return !wxGetMouseState().LeftIsDown(); });
  wxtest::Pump();
  EXPECT_EQ(clicks_, 0);

  MoveTo(inside);
  input_.MouseDown();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return button->GetState() == 2; }));
  input_.MouseUp();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return clicks_ == 1; }));
  EXPECT_EQ(button->GetState(), 3);
}

TEST_F(OnScreenTest, ADoubleClickOnAButtonThatGivesWayClicksOnlyIt) {
  // The second button lies under the first until the first one's click
  // raises it, as Next's click brings up the data-kind screen with Recover.
  RwBitmapButton* second = MakeButton();
  RwBitmapButton* first = MakeButton();
  int secondClicks = 0;
  first->Bind(wxEVT_BUTTON, [second](wxCommandEvent& event) {
    event.Skip();
    second->Raise();
  });
  second->Bind(wxEVT_BUTTON, [&secondClicks](wxCommandEvent& event) {
    event.Skip();
    ++secondClicks;
  });
  // No double click of an earlier test in progress.
  const long doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  wxStopWatch quiet;
  EXPECT_TRUE(wxtest::PumpUntil([&] { return quiet.Time() > doubleClick; }));
  MoveTo(first->GetScreenPosition() + wxPoint(5, 5));
  wxStopWatch sinceFirst;
  input_.MouseDblClick();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return clicks_ == 1 && !wxGetMouseState().LeftIsDown(); }));
  wxtest::Pump();
  EXPECT_EQ(secondClicks, 0);
  EXPECT_NE(second->GetState(), RwBitmapButton::kPressed);
  // Once a double click is over (the display's clock may lag a little), a
  // click is the second button's own.
  EXPECT_TRUE(wxtest::PumpUntil([&] { return sinceFirst.Time() > doubleClick + 100; }));
  wxStopWatch sinceLast;
  input_.MouseClick();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return secondClicks == 1; }));
  EXPECT_EQ(clicks_, 2);
  // The next test's first press is no second click of this one.
  EXPECT_TRUE(wxtest::PumpUntil([&] { return sinceLast.Time() > doubleClick + 100; }));
}

TEST_F(OnScreenTest, ADraggedLabelMovesItsWindow) {
  auto* label = new MyStaticText(frame_.get(), wxID_ANY, "Drag me", kFont, frame_.get(), wxPoint(20, 80));
  wxtest::Pump();
  const wxPoint start = frame_->GetPosition();
  const wxPoint grab = label->GetScreenPosition() + wxPoint(3, 3);
  MoveTo(grab);
  input_.MouseDown();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return label->HasCapture(); }));
  for (int step = 1; step <= 4; ++step) MoveTo(grab + wxPoint(10 * step, 8 * step));
  input_.MouseUp();
  EXPECT_TRUE(wxtest::PumpUntil([&] { return !label->HasCapture(); }));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return frame_->GetPosition() == start + wxPoint(40, 32); }));
  EXPECT_EQ(label->GetScreenPosition() + wxPoint(3, 3), wxGetMousePosition()) << "the grabbed point under the pointer";
}

TEST_F(OnScreenTest, LabelsPaintTheirPiecesAtEraseTime) {
  const wxColour left(0, 0x60, 0), right(0, 0x30, 0);
  auto* label = new MyStaticText(frame_.get(), wxID_ANY, "a a", kFont, nullptr, wxPoint(20, 60));
  const wxSize size = label->GetSize();
  const wxBitmap piece(HalvesImage(size, left, right));
  label->SetBackgroundBitmap(&piece);
  auto* link = new PmHyperlinkCtrl();
  link->Create(frame_.get(), wxID_ANY, "www.example.com", "https://example.com", wxPoint(20, 120));
  link->SetBackgroundBitmap(SolidBitmap(link->GetSize(), kPiece));
  label->Refresh();
  link->Refresh();
  EXPECT_TRUE(wxtest::PumpUntil([&] {
    const wxImage shown = ScreenPixels(*label);
    return HexAt(shown, 0, 0) == Hex(left) && HexAt(shown, size.x - 1, size.y - 1) == Hex(right);
  }));
  EXPECT_FALSE(InkBox(ScreenPixels(*label), {left, right}).IsEmpty()) << "the text over the piece";
  EXPECT_TRUE(wxtest::PumpUntil([&] { return HexAt(ScreenPixels(*link), 0, 0) == Hex(kPiece); }));
  EXPECT_FALSE(InkBox(ScreenPixels(*link), {kPiece}).IsEmpty());
}

TEST_F(OnScreenTest, ASelectedRowStaysReadableWithoutTheFocus) {
  BvGrid* grid = MakeRowGrid(3, 3);
  const wxRect second(0, kRow, 200, kRow - 1);  // the row less its grid line

  ClickAt(grid->GetGridWindow()->GetScreenPosition() + wxPoint(150, kRow + kRow / 2));
  ASSERT_TRUE(wxtest::PumpUntil([grid] { return grid->HasFocus() && grid->IsInSelection(1, 0); }));
  // GTK's own white on its selection blue reaches 3.9.
  EXPECT_TRUE(wxtest::PumpUntil([&] { return TextContrast(ScreenPixels(*grid->GetGridWindow()), second) >= 3; }));
  const wxColour focused = RowGround(ScreenPixels(*grid->GetGridWindow()), second);

  other_->SetFocus();
  ASSERT_TRUE(wxtest::PumpUntil([grid] { return !grid->HasFocus(); }));
  // wxGrid greys a selection without the focus; its text stays readable.
  EXPECT_TRUE(wxtest::PumpUntil(
      [&] { return RowGround(ScreenPixels(*grid->GetGridWindow()), second) != focused; }));
  EXPECT_TRUE(grid->IsInSelection(1, 0));
  EXPECT_GE(TextContrast(ScreenPixels(*grid->GetGridWindow()), second), 3);
}

TEST_F(OnScreenTest, TheKeysMoveTheSelectedRowAndTabMovesTheFocusOn) {
  BvGrid* grid = MakeRowGrid(8, 4);
  // Room beside the rows for the vertical scroll bar, and no other.
  grid->SetColSize(0, 150);
  ClickAt(grid->GetGridWindow()->GetScreenPosition() + wxPoint(50, kRow + kRow / 2));
  ASSERT_TRUE(wxtest::PumpUntil([grid] { return grid->HasFocus() && grid->IsInSelection(1, 0); }));
  input_.Char(WXK_DOWN);
  EXPECT_TRUE(wxtest::PumpUntil([grid] { return grid->GetGridCursorRow() == 2; }));
  ASSERT_EQ(grid->GetSelectedRows().size(), 1u);
  EXPECT_EQ(grid->GetSelectedRows()[0], 2);
  input_.Char(WXK_PAGEDOWN);
  EXPECT_TRUE(wxtest::PumpUntil([grid] { return grid->GetGridCursorRow() > 2; }));
  const int row = grid->GetGridCursorRow();
  EXPECT_TRUE(grid->IsVisible(row, 0));
  input_.Char(WXK_TAB);
  EXPECT_TRUE(wxtest::PumpUntil([this] { return other_->HasFocus(); }));
  ASSERT_EQ(grid->GetSelectedRows().size(), 1u);
  EXPECT_EQ(grid->GetSelectedRows()[0], row);
}

}  // namespace
}  // namespace app
