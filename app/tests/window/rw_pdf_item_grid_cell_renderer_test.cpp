// The backup-name cell: the icon of each mode 4 pixels in and centred, the
// text past the lock's width in every mode, cut at the cell's edge.
#include <gtest/gtest.h>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "window/bv_grid.h"
#include "window/rw_pdf_item_grid_cell_renderer.h"

namespace app {
namespace {

// Paints the name cell through a one-cell grid and judges the result by pixels. Each test installs
// a theme of solid-colour icons first, then Drawn makes a fresh renderer, draws it on the canvas
// and releases it. Icons are checked at single points with HexAt. The text is found with InkBox as
// whatever differs from the colours it is told to skip, so the cell and icon colours must stay
// distinct from each other and from the black text.
const wxColour kCell(0xF0, 0xF0, 0xF0);
const wxColour kLock(0xC0, 0, 0);
const wxColour kDelete(0, 0, 0xC0);
const wxSize kIcon(12, 16);
const wxSize kCanvas(220, 50);
// Away from the canvas's corner, so that a cell drawn at (0, 0) shows.
const wxRect kRect(10, 6, 160, 30);
const wxString kName = "Ann's iPhone";

ThemeEntry Icon(const char* name, const wxColour& colour) { return {name, kIcon, colour}; }

class NameCellTest : public testing::Test {
 protected:
  NameCellTest() {
    // The frame is the grid's parent and deletes it, so the fixture has no clean-up of its own.
    grid_ = new BvGrid(frame_.get(), wxID_ANY);
    grid_->CreateGrid(1, 1);
    grid_->SetCellBackgroundColour(0, 0, kCell);
    grid_->SetCellTextColour(0, 0, *wxBLACK);
  }

  // The canvas with a renderer in `mode` drawn on it.
  wxImage Drawn(int mode, const wxRect& rect = kRect) {
    auto* renderer = new RwPdfItemGridCellRenderer();
    renderer->SetIconMode(mode);
    renderer->SetText(kName);
    const wxImage image = RenderedCell(*renderer, *grid_, 0, 0, rect, false, kCanvas);
    // Grid renderers are reference counted and start with one reference, which is given back here
    // instead of using delete.
    renderer->DecRef();
    return image;
  }

  ShownFrame frame_;
  BvGrid* grid_;
};

TEST_F(NameCellTest, EachModeDrawsItsIconAndTheTextAtOnePlace) {
  ThemeFixture theme({Icon("image/base/lock.png", kLock), Icon("image/base/delete.png", kDelete)});
  struct Case {
    int mode;
    wxColour icon;
  };
  // Modes 0 and 7 expect plain cell colour where the icon would stand; 7 covers a value beyond the
  // modes that have one.
  const Case cases[] = {{0, kCell}, {1, kLock}, {2, kDelete}, {7, kCell}};
  // Gives (14, 13): 10 + 4, and 6 + (30 - 16) / 2. The icon then covers x 14 to 25 and y 13 to 28.
  const wxPoint iconAt(kRect.x + 4, kRect.y + (kRect.height - kIcon.y) / 2);
  for (const Case& c : cases) {
    const wxImage image = Drawn(c.mode);
    EXPECT_EQ(HexAt(image, iconAt.x, iconAt.y), Hex(c.icon)) << "mode " << c.mode;
    EXPECT_EQ(HexAt(image, iconAt.x + kIcon.x - 1, iconAt.y + kIcon.y - 1), Hex(c.icon)) << "mode " << c.mode;
    EXPECT_EQ(HexAt(image, iconAt.x - 1, iconAt.y), Hex(kCell)) << "mode " << c.mode;
    EXPECT_EQ(HexAt(image, iconAt.x, iconAt.y - 1), Hex(kCell)) << "mode " << c.mode;
    EXPECT_EQ(HexAt(image, kRect.x - 1, kRect.y - 1), "#010203") << "only the cell is drawn";
    const wxRect text = InkBox(image, {kCell, kLock, kDelete, wxColour(1, 2, 3)});
    ASSERT_FALSE(text.IsEmpty()) << "mode " << c.mode;
    // The first glyph's side bearing is a pixel or two.
    EXPECT_GE(text.x, kRect.x + kIcon.x + 8) << "mode " << c.mode;
    // The text begins at x 30 to 32, from 10 + 12 + 8, also in the modes that leave the icon's
    // place blank.
    EXPECT_LE(text.x, kRect.x + kIcon.x + 8 + 2) << "mode " << c.mode;
    EXPECT_NEAR(text.y + text.height / 2.0, kRect.y + kRect.height / 2.0, 3) << "mode " << c.mode;
  }
}

TEST_F(NameCellTest, WithoutALockTheTextStartsAtTheGapAndNoIconIsDrawn) {
  ThemeFixture theme({});
  const wxImage image = Drawn(1);
  // The lock's colour is not skipped here, so a lock drawn at x 14 would count as ink and fail the
  // lower bound of 18.
  const wxRect text = InkBox(image, {kCell, wxColour(1, 2, 3)});
  ASSERT_FALSE(text.IsEmpty());
  EXPECT_GE(text.x, kRect.x + 8);
  EXPECT_LE(text.x, kRect.x + 8 + 2);
}

TEST_F(NameCellTest, ATextWiderThanTheCellIsCutAtItsEdge) {
  ThemeFixture theme({Icon("image/base/lock.png", kLock)});
  const wxRect narrow(kRect.x, kRect.y, 50, kRect.height);
  const wxImage image = Drawn(1, narrow);
  const wxRect text = InkBox(image, {kCell, kLock, wxColour(1, 2, 3)});
  ASSERT_FALSE(text.IsEmpty());
  EXPECT_LE(text.GetRight(), narrow.GetRight());
  // The cell ends at x 59, so the last ink must lie in 56 to 59; the slack allows for a gap
  // between glyphs at the cut.
  EXPECT_GE(text.GetRight(), narrow.GetRight() - 3) << "cut, not left out";
}

}  // namespace
}  // namespace app
