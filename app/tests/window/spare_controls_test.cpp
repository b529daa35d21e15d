// The label that cuts its own background, the title label that drags its
// window, the bitmap control and the bitmap panel: their sizes, what they
// draw on the test theme's solid fills, the drag, who frees their bitmaps,
// and their names for dynamic creation.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include <memory>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "spare_frame.h"
#include "util/image_util.h"
#include "window/my_static_bitmap.h"
#include "window/pm_static_label.h"
#include "window/pm_title_label.h"
#include "window/rw_native_radio_button.h"
#include "window/rw_radio_button.h"
#include "window/text_measure.h"
#include "window/tg_piece_window.h"

namespace app {
namespace {

const wxColour kFill(0, 128, 0);
const wxColour kRed(200, 0, 0);
// Blanks take room but leave no glyph pixels, so only the erase shows.
const wxString kBlanks = "            ";

class SpareControlTest : public testing::Test {
 protected:
  ThemeFixture theme_{{{"image/base/bg.png", wxSize(40, 20), kFill}}};
  wxBitmap picture_ = ImageUtil::GetSkinBitmap("image/base/bg.png", wxBITMAP_TYPE_PNG);
  SpareFrame window_;
};

TEST_F(SpareControlTest, StaticLabelFollowsItsTextAndFont) {
  auto* label = new PmStaticLabel(&picture_, "Device", window_.panel, wxID_ANY, wxPoint(3, 4), kArial, kRed);
  EXPECT_EQ(label->GetSize(), MeasureText("Device", kArial));
  EXPECT_EQ(label->GetBestSize(), MeasureText("Device", kArial));
  EXPECT_EQ(label->GetPosition(), wxPoint(3, 4));

  int paints = 0;
  label->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
    ++paints;
    event.Skip();
  });
  ASSERT_TRUE(window_.Show());
  ASSERT_TRUE(wxtest::PumpUntil([&paints] { return paints > 0; }));
  paints = 0;
  label->SetText("Device Name");
  EXPECT_EQ(label->GetSize(), MeasureText("Device Name", kArial));
  EXPECT_GT(label->GetSize().x, MeasureText("Device", kArial).x);
  // Shown at once, without waiting for the event loop.
  EXPECT_GT(paints, 0);

  const wxFont larger(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  label->SetTextFont(larger);
  EXPECT_EQ(label->GetSize(), MeasureText("Device Name", larger));
  EXPECT_EQ(label->GetPosition(), wxPoint(3, 4));
  // Before the counter goes: the frame paints again as it closes.
  label->Destroy();
}

// Where the label lies against the 40 by 20 picture, and which part of the
// label (in its own coordinates) must show the picture.
struct EraseCase {
  const char* name;
  wxPoint position;
  bool with_picture;
};

TEST_F(SpareControlTest, StaticLabelErasesOnlyWhatLiesOverThePicture) {
  const EraseCase cases[] = {
      {"inside", wxPoint(2, 1), true},          {"past the right edge", wxPoint(30, 2), true},
      {"past the bottom edge", wxPoint(2, 12), true}, {"before the left and top edges", wxPoint(-6, -4), true},
      {"wholly right of it", wxPoint(45, 0), true},    {"wholly below it", wxPoint(0, 25), true},
      {"without a picture", wxPoint(2, 1), false},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.name);
    PmStaticLabel label(c.with_picture ? &picture_ : nullptr, kBlanks, window_.panel, wxID_ANY, c.position, kArial,
                        kRed);
    const wxRect place = label.GetRect();
    ASSERT_EQ(place.GetPosition(), c.position);
    ASSERT_GT(place.width, 12);
    wxRect over = c.with_picture ? place.Intersect(wxRect(0, 0, 40, 20)) : wxRect();
    over.Offset(-place.GetPosition());
    EXPECT_EQ(Mismatches(Rendered(label, wxDefaultSize, kGround), over, kFill, kGround), 0);
  }
}

TEST_F(SpareControlTest, StaticLabelDrawsItsTextInItsColour) {
  const wxFont large(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  PmStaticLabel label(nullptr, "Hg", window_.panel, wxID_ANY, wxPoint(0, 0), large, kRed);
  const wxImage image = Rendered(label, wxDefaultSize, *wxWHITE);
  const wxRect text = BoundsWhere(image, [](int r, int g, int) { return r - g > 100; });
  EXPECT_FALSE(text.IsEmpty());
  // Drawn from the label's top left corner.
  EXPECT_LE(text.GetLeft(), 3);
  EXPECT_LE(text.GetTop(), 8);
}

// A title label on a frame of its own, which it moves when given as target.
class TitleLabelTest : public SpareControlTest {
 protected:
  TitleLabelTest() : pointer_(wxPoint(130, 110)) {
    window_.frame->Move(100, 100);
    label_ = new PmTitleLabel(&picture_, "Photos", window_.panel, wxID_ANY, wxPoint(4, 2), kArial, *wxWHITE);
  }

  void Drag(int dx, int dy) {
    SendMouse(*label_, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    pointer_.MoveBy(dx, dy);
    SendMouse(*label_, wxEVT_MOTION, wxPoint(5, 5), true);
  }

  PointerAt pointer_;
  PmTitleLabel* label_;
};

TEST_F(TitleLabelTest, DragsItsTargetWithThePointerUntilReleased) {
  ASSERT_TRUE(window_.Show());
  label_->SetDragTarget(window_.frame);
  Drag(30, -20);
  EXPECT_TRUE(label_->HasCapture());
  EXPECT_EQ(window_.frame->GetPosition(), wxPoint(130, 80));
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_FALSE(label_->HasCapture());
  pointer_.MoveBy(10, 10);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(5, 5), true);
  EXPECT_EQ(window_.frame->GetPosition(), wxPoint(130, 80)) << "the release ended the drag";

  // A lost capture ends the drag too, and one destroyed mid-drag gives it back.
  Drag(5, 5);
  wxWindow::GTKHandleCaptureLost();
  EXPECT_FALSE(label_->HasCapture());
  pointer_.MoveBy(10, 10);
  SendMouse(*label_, wxEVT_MOTION, wxPoint(5, 5), true);
  EXPECT_EQ(window_.frame->GetPosition(), wxPoint(135, 85));
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(5, 5));
  Drag(1, 1);
  ASSERT_TRUE(label_->HasCapture());
  delete label_;
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(TitleLabelTest, WithoutATargetTakesNoCaptureAndMovesNothing) {
  ASSERT_TRUE(window_.Show());
  EXPECT_EQ(label_->GetDragTarget(), nullptr);
  Drag(30, 30);
  EXPECT_FALSE(label_->HasCapture());
  SendMouse(*label_, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_EQ(window_.frame->GetPosition(), wxPoint(100, 100));
}

// A 16 by 12 picture whose left half is masked out.
wxBitmap HalfMasked() {
  wxImage image = SolidImage(16, 12, kRed);
  image.SetRGB(wxRect(0, 0, 8, 12), 255, 0, 255);
  image.SetMaskColour(255, 0, 255);
  return wxBitmap(image);
}

TEST_F(SpareControlTest, StaticBitmapTakesItsPicturesSizeAndDrawsItOverTheBackground) {
  auto* control = new MyStaticBitmap;
  ASSERT_TRUE(control->Create(HalfMasked(), window_.panel, wxID_ANY, wxPoint(5, 6)));
  EXPECT_EQ(control->GetSize(), wxSize(16, 12));
  EXPECT_EQ(control->GetBestSize(), wxSize(16, 12));
  EXPECT_EQ(Mismatches(Rendered(*control, wxDefaultSize, kGround), wxRect(8, 0, 8, 12), kRed, kGround), 0);

  control->SetBackgroundBitmap(&picture_);
  EXPECT_EQ(Mismatches(Rendered(*control, wxDefaultSize, kGround), wxRect(8, 0, 8, 12), kRed, kFill), 0);

  auto* sized = new MyStaticBitmap;
  ASSERT_TRUE(sized->Create(HalfMasked(), window_.panel, wxID_ANY, wxPoint(0, 0), wxSize(30, 20)));
  EXPECT_EQ(sized->GetSize(), wxSize(30, 20));
}

TEST_F(SpareControlTest, StaticBitmapWithoutAPictureMeasuresNothingAndDrawsNothing) {
  auto* control = new MyStaticBitmap;
  ASSERT_TRUE(control->Create(wxNullBitmap, window_.panel, wxID_ANY));
  EXPECT_EQ(control->GetBestSize(), wxSize(0, 0));
  EXPECT_EQ(control->GetSize(), wxSize(0, 0));
  EXPECT_EQ(Mismatches(Rendered(*control, wxSize(8, 8), kGround), wxRect(), kGround, kGround), 0);
}

// A bitmap that counts its deletions, to see who frees it.
class CountedBitmap : public wxBitmap {
 public:
  CountedBitmap(const wxBitmap& bitmap, int& deleted) : wxBitmap(bitmap), deleted_(deleted) {}
  ~CountedBitmap() override { ++deleted_; }

 private:
  int& deleted_;
};

TEST_F(SpareControlTest, PieceWindowOwnsItsBitmap) {
  int first_deleted = 0;
  int second_deleted = 0;
  auto* first = new CountedBitmap(HalfMasked(), first_deleted);
  auto* second = new CountedBitmap(picture_, second_deleted);
  auto* window = new TgPieceWindow(window_.panel, first, wxID_ANY, wxPoint(0, 0), wxSize(20, 14));
  EXPECT_EQ(window->GetSize(), wxSize(20, 14));
  EXPECT_EQ(window->GetBitmap(), first);
  EXPECT_EQ(Mismatches(Rendered(*window, wxDefaultSize, kGround), wxRect(8, 0, 8, 12), kRed, kGround), 0);

  window->SetBitmap(first);
  EXPECT_EQ(first_deleted, 0);
  window->SetBitmap(second);
  EXPECT_EQ(first_deleted, 1);
  EXPECT_EQ(Mismatches(Rendered(*window, wxDefaultSize, kGround), wxRect(0, 0, 20, 14), kFill, kGround), 0);
  window->Destroy();
  EXPECT_EQ(second_deleted, 1);
  EXPECT_EQ(first_deleted, 1);

  // One never made holds nothing to free.
  TgPieceWindow unmade;
  EXPECT_EQ(unmade.GetBitmap(), nullptr);
}

TEST_F(SpareControlTest, PieceWindowErasesAsAPanelButCanDrawOnAnEraseDC) {
  auto* window = new TgPieceWindow(window_.panel, nullptr, wxID_ANY, wxPoint(0, 0), wxSize(20, 14));
  EXPECT_EQ(Mismatches(Rendered(*window, wxDefaultSize, kGround), wxRect(), kGround, kGround), 0);

  window->SetBitmap(new wxBitmap(picture_));
  wxBitmap target(20, 14, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(wxBrush(kGround));
    dc.Clear();
    wxEraseEvent erase(window->GetId(), &dc);
    erase.SetEventObject(window);
    // Not connected: the panel's own erase stays.
    EXPECT_FALSE(window->GetEventHandler()->SafelyProcessEvent(erase));
    window->OnEraseBackground(erase);
  }
  EXPECT_EQ(Mismatches(Pixels(target), wxRect(0, 0, 20, 14), kFill, kGround), 0);
}

TEST(SpareControls, AreMadeByClassName) {
  for (const char* name : {"PmStaticLabel", "MyStaticBitmap", "TgPieceWindow", "RwRadioButton"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), name);
  }
  // The title label reports the label's class and is not made by a name of its own.
  EXPECT_EQ(wxCreateDynamicObject("PmTitleLabel"), nullptr);
  PmTitleLabel title;
  EXPECT_EQ(wxString(title.GetClassInfo()->GetClassName()), "PmStaticLabel");
  // The native radio button reports the radio button's class.
  RwNativeRadioButton native;
  EXPECT_TRUE(native.IsKindOf(wxCLASSINFO(RwRadioButton)));
  EXPECT_EQ(wxString(native.GetClassInfo()->GetClassName()), "RwRadioButton");
}

}  // namespace
}  // namespace app
