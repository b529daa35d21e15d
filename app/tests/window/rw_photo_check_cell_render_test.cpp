// The check-box cell: its check state, a clone's fresh state, the box, frame,
// thumbnail and label of both uses, and the label in the cell's own font and
// colours whatever an earlier cell left on the DC.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "window/bv_grid.h"
#include "window/rw_photo_check_cell_render.h"
#include "window/text_measure.h"

namespace app {
namespace {

// Renders the check-box cell into an image and compares pixels with positions worked out from the
// cell's rectangle and the native box size. New creates the renderers and the fixture keeps them
// until its destructor releases them; Drawn paints one, optionally after a callback has altered
// the DC. InkBox then finds the box or label as whatever is not in a list of background colours.
// Ground, cell, text and thumbnail therefore each have their own colour, so that a hit tells which
// part was painted.
const wxColour kGround(1, 2, 3);
const wxColour kCell(0xF0, 0xF0, 0xF0);
const wxColour kText(0xD0, 0, 0);
const wxColour kSelectedText(0, 0xD0, 0);
const wxColour kThumb(0, 0xC0, 0xC0);
const wxSize kCanvas(200, 170);
const wxRect kPhotoCell(10, 6, 150, 150);
const wxFont kCellFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");

// The native box may add a pixel of shadow below itself.
void ExpectBoxAt(const wxRect& ink, const wxRect& box) {
  EXPECT_EQ(ink.GetTopLeft(), box.GetTopLeft());
  EXPECT_EQ(ink.width, box.width);
  EXPECT_NEAR(ink.height, box.height, 1);
}

bool SamePixels(const wxImage& a, const wxImage& b, const wxRect& area) {
  // GetBottom and GetRight name the last pixel inside the area, hence the inclusive loops.
  for (int y = area.y; y <= area.GetBottom(); ++y) {
    for (int x = area.x; x <= area.GetRight(); ++x) {
      if (HexAt(a, x, y) != HexAt(b, x, y)) return false;
    }
  }
  return true;
}

class CheckCellTest : public testing::Test {
 protected:
  CheckCellTest() {
    grid_ = new BvGrid(frame_.get(), wxID_ANY);
    grid_->CreateGrid(1, 1);
    grid_->SetCellBackgroundColour(0, 0, kCell);
    grid_->SetCellTextColour(0, 0, kText);
    grid_->SetCellFont(0, 0, kCellFont);
    grid_->SetSelectionForeground(kSelectedText);
    // The box size is asked of the platform's renderer, so the expected positions follow the
    // native look instead of a fixed number.
    box_ = wxRendererNative::Get().GetCheckBoxSize(grid_);
  }
  ~CheckCellTest() override {
    // Each entry holds one reference, whether it came from New or was a clone added by a test.
    for (RwPhotoCheckCellRender* renderer : renderers_) renderer->DecRef();
  }

  RwPhotoCheckCellRender* New() {
    renderers_.push_back(new RwPhotoCheckCellRender());
    return renderers_.back();
  }

  wxImage Drawn(RwPhotoCheckCellRender& renderer, const wxRect& rect = kPhotoCell, bool selected = false,
                const std::function<void(wxDC&)>& earlier = {}) {
    return RenderedCell(renderer, *grid_, 0, 0, rect, selected, kCanvas, earlier, kGround);
  }

  // Where the box stands in a photo cell.
  wxRect PhotoBox() const { return wxRect(kPhotoCell.x + 2, kPhotoCell.y + 120, box_.x, box_.y); }
  // Right of the box, below the thumbnail.
  wxRect LabelArea() const { return wxRect(PhotoBox().GetRight() + 1, PhotoBox().y - 4, 200, 30); }

  ShownFrame frame_;
  BvGrid* grid_;
  wxSize box_;
  std::vector<RwPhotoCheckCellRender*> renderers_;
};

TEST_F(CheckCellTest, HoldsItsCheckState) {
  RwPhotoCheckCellRender* renderer = New();
  EXPECT_FALSE(renderer->IsChecked());
  // Toggle returns the renderer itself, which lets the call below be chained with IsChecked.
  EXPECT_EQ(renderer->Toggle(), renderer);
  EXPECT_TRUE(renderer->IsChecked());
  EXPECT_FALSE(renderer->Toggle()->IsChecked());
  renderer->SetChecked(true);
  // Painting must leave the check state as it was.
  Drawn(*renderer);
  EXPECT_TRUE(renderer->IsChecked()) << "after a repaint";
  wxGridCellAttrPtr attr = grid_->GetOrCreateCellAttrPtr(0, 0);
  wxMemoryDC dc;
  EXPECT_EQ(renderer->GetBestSize(*grid_, *attr, dc, 0, 0), box_);
}

TEST_F(CheckCellTest, APhotoCellShowsItsBoxThumbnailAndLabelAndAFrameWhileChecked) {
  const wxBitmap thumbnail(SolidImage(30, 20, kThumb));
  RwPhotoCheckCellRender* renderer = New();
  renderer->SetBitmap(&thumbnail);
  renderer->SetLabel("IMG_0001.JPG");
  const wxImage unchecked = Drawn(*renderer);
  renderer->SetChecked(true);
  // The same renderer is drawn twice with only the check state changed, so any difference between
  // the two images comes from that state.
  const wxImage checked = Drawn(*renderer);

  for (const wxImage* image : {&unchecked, &checked}) {
    EXPECT_EQ(HexAt(*image, kPhotoCell.x + 6, kPhotoCell.y + 6), Hex(kThumb));
    // The 30 by 20 thumbnail starts 6 pixels in, so it covers x 16 to 45 and y 12 to 31. This is
    // its last pixel, and the next line looks just past that corner.
    EXPECT_EQ(HexAt(*image, kPhotoCell.x + 35, kPhotoCell.y + 25), Hex(kThumb));
    EXPECT_EQ(HexAt(*image, kPhotoCell.x + 36, kPhotoCell.y + 26), Hex(kCell));
    // The search area reaches 3 pixels beyond the box, from x 9, and so takes in the frame at x
    // 11; blue is skipped to keep the frame out of the box's ink.
    const wxRect box = InkBox(*image, {kCell, kGround, wxColour(0, 0, 0xFF)}, PhotoBox().Inflate(3));
    ExpectBoxAt(box, PhotoBox());
    const wxRect label = InkBox(*image, {kCell, kGround, wxColour(0, 0, 0xFF)}, LabelArea());
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_NEAR(label.x, PhotoBox().GetRight() + 1 + 4, 2);
    EXPECT_GE(label.y, PhotoBox().y) << "the label's top at the box's";
  }
  // The box's area begins at x 12, inside the frame, so only the check mark can make the images
  // differ here.
  EXPECT_FALSE(SamePixels(checked, unchecked, PhotoBox())) << "the check mark";
  // The frame, 1 pixel inside the cell, only while checked.
  for (const wxPoint& edge : {wxPoint(kPhotoCell.x + 1, kPhotoCell.y + 60), wxPoint(kPhotoCell.x + 70, kPhotoCell.y + 1),
                              wxPoint(kPhotoCell.GetRight() - 1, kPhotoCell.y + 60),
                              wxPoint(kPhotoCell.x + 70, kPhotoCell.GetBottom() - 1)}) {
    // The points lie on the left, top, right and bottom sides: (11, 66), (80, 7), (158, 66) and
    // (80, 154).
    EXPECT_EQ(HexAt(checked, edge.x, edge.y), "#0000FF") << edge.x << "," << edge.y;
    EXPECT_EQ(HexAt(unchecked, edge.x, edge.y), Hex(kCell)) << edge.x << "," << edge.y;
  }
  EXPECT_EQ(HexAt(checked, kPhotoCell.x, kPhotoCell.y + 60), Hex(kCell));
  EXPECT_EQ(HexAt(checked, kPhotoCell.x + 70, kPhotoCell.y + 60), Hex(kCell)) << "filled with the cell's brush";
}

TEST_F(CheckCellTest, ACentredCellHasItsBoxInTheMiddleAndNoFrame) {
  const wxRect row(10, 6, 150, 24);
  RwPhotoCheckCellRender* renderer = New();
  renderer->SetCentred();
  // Checked on purpose: an unchecked cell has no frame anyway, so only this shows that centring
  // suppresses it.
  renderer->SetChecked(true);
  renderer->SetLabel("Ann");
  const wxImage image = Drawn(*renderer, row);
  // A box 13 pixels high, for example, would start at y 6 + (24 - 13) / 2 = 11.
  const wxRect box(row.x + 2, row.y + (row.height - box_.y) / 2, box_.x, box_.y);
  // Inflate changes its rectangle in place, so it is given a copy and box keeps the expected size.
  // Blue is not skipped this time, so a frame beside the box would count as ink.
  ExpectBoxAt(InkBox(image, {kCell, kGround}, wxRect(box).Inflate(3)), box);
  EXPECT_EQ(HexAt(image, row.x + 1, row.y + 12), Hex(kCell)) << "no frame";
  EXPECT_EQ(HexAt(image, row.x + 70, row.y + 1), Hex(kCell)) << "no frame";
  const wxRect label = InkBox(image, {kCell, kGround}, wxRect(box.GetRight() + 1, row.y, 200, row.height));
  EXPECT_FALSE(label.IsEmpty());
}

TEST_F(CheckCellTest, AThumbnailLessCellShowsOnlyItsBoxAndLabel) {
  RwPhotoCheckCellRender* renderer = New();
  renderer->SetLabel("IMG_0002.JPG");
  const wxImage image = Drawn(*renderer);
  // Covers y 6 to 120, above the box at y 126. The ground colour is not skipped, so this also
  // shows that the cell's background fills the whole strip.
  EXPECT_TRUE(InkBox(image, {kCell}, wxRect(kPhotoCell.x, kPhotoCell.y, kPhotoCell.width, 115)).IsEmpty());
}

TEST_F(CheckCellTest, ACloneStartsFresh) {
  const wxBitmap thumbnail(SolidImage(30, 20, kThumb));
  RwPhotoCheckCellRender* original = New();
  original->SetBitmap(&thumbnail);
  original->SetLabel("IMG_0003.JPG");
  original->SetCentred();
  // By now every property has been set to something other than its default, so that one carried
  // over to the clone would show.
  original->SetChecked(true);
  auto* clone = static_cast<RwPhotoCheckCellRender*>(original->Clone());
  // The clone comes with its own reference, which the fixture's destructor must release too.
  renderers_.push_back(clone);
  EXPECT_FALSE(clone->IsChecked());
  EXPECT_TRUE(SamePixels(Drawn(*clone), Drawn(*New()), wxRect(kCanvas))) << "an empty, unchecked box at (x + 2, y + 120)";
}

TEST_F(CheckCellTest, TheLabelIsInTheCellsFontAndColoursWhateverTheDcHeld) {
  RwPhotoCheckCellRender* renderer = New();
  renderer->SetLabel("Ann");
  // What the cell drawn before may leave: a large font, blue text on yellow.
  const auto earlier = [](wxDC& dc) {
    dc.SetFont(wxFont(30, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    dc.SetTextForeground(*wxBLUE);
    dc.SetTextBackground(*wxYELLOW);
    // With a solid mode left on the DC, text would be drawn on yellow unless the renderer sets the
    // mode itself.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  };
  for (bool selected : {false, true}) {
    const wxImage image = Drawn(*renderer, kPhotoCell, selected, earlier);
    // The selection's background depends on the focus.
    const wxColour ground(image.GetRed(kPhotoCell.x + 100, kPhotoCell.y + 50),
                          image.GetGreen(kPhotoCell.x + 100, kPhotoCell.y + 50),
                          image.GetBlue(kPhotoCell.x + 100, kPhotoCell.y + 50));
    // The ground was read at (110, 56), a blank spot since no thumbnail is set, so the same search
    // works for both selection states.
    const wxRect label = InkBox(image, {ground, kGround}, LabelArea());
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_LE(label.height, MeasureText("Ann", kCellFont).y) << "the cell's font";
    const wxColour want = selected ? kSelectedText : kText;
    // The largest possible sum of three channel differences, so the first pixel can only lower it.
    int nearest = 255 * 3;
    for (int y = label.y; y <= label.GetBottom(); ++y) {
      for (int x = label.x; x <= label.GetRight(); ++x) {
        EXPECT_NE(HexAt(image, x, y), Hex(*wxYELLOW)) << "a transparent text background";
        const int distance = std::abs(image.GetRed(x, y) - want.Red()) + std::abs(image.GetGreen(x, y) - want.Green()) +
                             std::abs(image.GetBlue(x, y) - want.Blue());
        nearest = std::min(nearest, distance);
      }
    }
    // Smoothed glyphs may hold no pixel of the exact colour, so the closest one counts. The two
    // candidate colours are 208 + 208 = 416 apart, and the leftover blue is even further from
    // either, so 60 cannot confuse them.
    EXPECT_LT(nearest, 60) << (selected ? "the selection's text colour" : "the cell's text colour");
  }
}

}  // namespace
}  // namespace app
