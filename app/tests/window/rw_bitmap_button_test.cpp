// The skinned button: what each state paints with and without its images,
// the mouse-state machine with its click, a double click whose second press
// lands on another button, and the disabled and fixed looks.
#include <gtest/gtest.h>

#include <wx/settings.h>

#include <memory>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "window/rw_bitmap_button.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Drives a skinned button with synthetic mouse events and reads its state, its painted colours and
// its clicks. The fixture gives each image a solid colour of its own and lets it cover only the
// left half of the button, so two pixels tell which image and which background were painted. A
// bound handler collects the click ids in clicks_, which is shared by the buttons of a test. The
// states seen here are 0 normal, 1 hovered, 2 pressed, 3 released under the pointer, 4 left and 6
// disabled.
constexpr int kId = 4711;
const wxSize kSize(40, 20);
// The images cover the left half only, so that the background shows beside them.
const wxSize kImage(20, 20);
const wxColour kPiece(0x40, 0x40, 0x40);
const wxColour kNormal(0x00, 0x80, 0x00);
const wxColour kPressed(0x00, 0x00, 0x80);
const wxColour kCurrent(0x80, 0x80, 0x00);
const wxColour kDisabled(0x80, 0x80, 0x80);

// Says which optional images a button gets, in the order pressed, current, disabled. MakeButton
// sets the normal image in any case.
struct Images {
  bool pressed = true;
  bool current = true;
  bool disabled = true;
};

class ButtonTest : public testing::Test {
 protected:
  // The buttons share one id and one position, so a test with two of them cannot tell their clicks
  // apart by id. The frame is their parent and owns them.
  RwBitmapButton* MakeButton(const Images& images = Images()) {
    auto* button = new RwBitmapButton(frame_.get(), kId, wxPoint(10, 10), kSize, wxBORDER_NONE);
    button->SetNormalBitmap(SolidBitmap(kImage, kNormal));
    if (images.pressed) button->SetPressedBitmap(SolidBitmap(kImage, kPressed));
    if (images.current) button->SetCurrentBitmap(SolidBitmap(kImage, kCurrent));
    if (images.disabled) button->SetDisabledBitmap(SolidBitmap(kImage, kDisabled));
    button->SetBackgroundBitmap(*SolidBitmap(kSize, kPiece));
    button->Bind(wxEVT_BUTTON, [this, button](wxCommandEvent& event) {
      clicks_.push_back(event.GetId());
      EXPECT_EQ(event.GetEventObject(), button);
    });
    return button;
  }

  // The image part's colour and the background's, as painted now.
  static std::pair<wxString, wxString> Look(RwBitmapButton& button) {
    const wxImage image = Rendered(button);
    // The image covers columns 0 to 19, so column 10 shows it and column 30 shows the background.
    return {HexAt(image, 10, 10), HexAt(image, 30, 10)};
  }

  ShownFrame frame_;
  std::vector<int> clicks_;
};

TEST_F(ButtonTest, EachStatePaintsItsImageOverThePiece) {
  struct Case {
    int state;
    wxColour with_all;       // every image set
    wxColour normal_only;    // only the normal image set
  };
  // States without a look of their own, such as 9 and -1, paint the normal image. A missing
  // pressed or disabled image falls back to the normal one, but a missing hover image does not:
  // state 1 then leaves the piece bare inside its frame.
  const Case cases[] = {
      {0, kNormal, kNormal},     {1, kCurrent, kPiece},     {2, kPressed, kNormal}, {3, kNormal, kNormal},
      {4, kNormal, kNormal},     {5, kPressed, kNormal},    {6, kDisabled, kNormal}, {9, kNormal, kNormal},
      {-1, kNormal, kNormal},
  };
  RwBitmapButton* all = MakeButton();
  RwBitmapButton* bare = MakeButton({false, false, false});
  EXPECT_EQ(Look(*all), std::make_pair(Hex(kNormal), Hex(kPiece))) << "a new button";
  for (const Case& c : cases) {
    all->SetState(c.state);
    bare->SetState(c.state);
    EXPECT_EQ(Look(*all), std::make_pair(Hex(c.with_all), Hex(kPiece))) << "state " << c.state;
    EXPECT_EQ(Look(*bare).first, Hex(c.normal_only)) << "state " << c.state << " without its image";
  }
}

TEST_F(ButtonTest, WithoutAHoverImageTheHoveredButtonShowsARedFrame) {
  // Leaves out the current image only.
  RwBitmapButton* button = MakeButton({true, false, true});
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  const wxImage image = Rendered(*button);
  // Mid-edges: cairo blends the corners.
  for (const wxPoint& edge : {wxPoint(20, 0), wxPoint(20, 19), wxPoint(0, 10), wxPoint(39, 10)}) {
    EXPECT_EQ(HexAt(image, edge.x, edge.y), "#FF0000") << edge.x << "," << edge.y;
  }
  EXPECT_EQ(HexAt(image, 10, 10), Hex(kPiece)) << "no image inside the frame";
}

TEST_F(ButtonTest, WithoutANormalImageOnlyTheBackgroundIsPainted) {
  auto* button = new RwBitmapButton(frame_.get(), kId, wxPoint(10, 10), kSize, wxBORDER_NONE);
  button->SetBackgroundBitmap(*SolidBitmap(kSize, kPiece));
  for (int state : {0, 2, 6}) {
    button->SetState(state);
    EXPECT_EQ(Look(*button), std::make_pair(Hex(kPiece), Hex(kPiece))) << "state " << state;
  }
  // A replaced image is the one painted.
  button->SetNormalBitmap(SolidBitmap(kImage, kPressed))->SetNormalBitmap(SolidBitmap(kImage, kNormal));
  // Green, not the blue of the first call, shows that the second image took its place.
  EXPECT_EQ(Look(*button).first, Hex(kNormal));
}

TEST_F(ButtonTest, PressAndReleaseOverTheButtonClicksOnceBeforeTheReleaseReturns) {
  RwBitmapButton* button = MakeButton();
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  EXPECT_EQ(button->GetState(), 1);
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_EQ(button->GetState(), 2);
  EXPECT_EQ(Look(*button).first, Hex(kPressed));
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(6, 6));
  // Read without pumping: the click is delivered inside the release, not queued.
  EXPECT_EQ(clicks_, std::vector<int>{kId});
  // Released: the normal image under the pointer until it leaves and comes back.
  EXPECT_EQ(button->GetState(), 3);
  EXPECT_EQ(Look(*button).first, Hex(kNormal));
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(6, 6));
  // State 3 is no longer a press, so a second release finds nothing to click.
  EXPECT_EQ(clicks_.size(), 1u) << "a release without a press";
}

TEST_F(ButtonTest, APressThatLeavesSendsNoClick) {
  RwBitmapButton* button = MakeButton();
  // The leave and enter that GTK sends without a grab.
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  // The last argument says that the left button is held.
  SendMouse(*button, wxEVT_LEAVE_WINDOW, wxPoint(50, 5), true);
  EXPECT_EQ(button->GetState(), 4);
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5), true);
  // Coming back gives the hovered state and not the pressed one, so the release that follows sends
  // no click.
  EXPECT_EQ(button->GetState(), 1);
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(5, 5));
  // Under the press's grab GTK sends only motion, and the release outside.
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  // Row 19 is the last one inside a button 20 pixels high.
  SendMouse(*button, wxEVT_MOTION, wxPoint(20, 19), true);
  EXPECT_EQ(button->GetState(), 2) << "still inside";
  SendMouse(*button, wxEVT_MOTION, wxPoint(-1, 5), true);
  EXPECT_EQ(button->GetState(), 4);
  SendMouse(*button, wxEVT_MOTION, wxPoint(39, 0), true);
  EXPECT_EQ(button->GetState(), 1);
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(39, 0));
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  // Row 20 is the first one below the button, so this release counts as outside although no motion
  // came before it.
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(5, 20));
  EXPECT_EQ(button->GetState(), 4) << "released outside";
  EXPECT_TRUE(clicks_.empty());
  // Motion without the button held changes nothing.
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  // Column 60 lies outside, yet the state stays hovered, because motion is followed only during a
  // press.
  SendMouse(*button, wxEVT_MOTION, wxPoint(60, 5));
  EXPECT_EQ(button->GetState(), 1);
}

TEST_F(ButtonTest, ADoubleClickClicksTwice) {
  RwBitmapButton* button = MakeButton();
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(5, 5));
  // The second press of a double click arrives as this event in place of a button-down, so the
  // button has to treat it as a press or the second click would be lost.
  SendMouse(*button, wxEVT_LEFT_DCLICK, wxPoint(5, 5));
  EXPECT_EQ(button->GetState(), 2);
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_EQ(clicks_, (std::vector<int>{kId, kId}));
}

// As when Next's click puts the data-kind screen, and Recover, under the
// pointer.
TEST_F(ButtonTest, ThePressThatEndsADoubleClickBegunOnAnotherButtonDoesNothing) {
  const long interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  // The metric is the full width of the double-click area, so half of it is the reach to either
  // side.
  const int reach = wxSystemSettings::GetMetric(wxSYS_DCLICK_X) / 2;
  ASSERT_GT(interval, 0);
  ASSERT_GT(reach, 0);
  struct Case {
    const char* name;
    long after;  // ms after the first press
    int aside;   // pixels from it
    bool first_goes;
    bool clicks;
  };
  // The limits are exact: a distance equal to the reach still belongs to the double click, a delay
  // equal to the interval no longer does. With 400 ms and a reach of 2, a press 100 ms later and 2
  // pixels aside is swallowed, while one 3 pixels aside, or 400 ms later, clicks.
  const Case cases[] = {
      {"the double click's second press", interval / 4, reach, false, false},
      {"the same, its first button gone", interval / 4, 0, true, false},
      {"later than a double click", interval, 0, false, true},
      {"farther than a double click", interval / 4, reach + 1, false, true},
  };
  long time = 1L << 30;  // far from the kit's own clock
  for (const Case& c : cases) {
    clicks_.clear();
    RwBitmapButton* first = MakeButton();
    RwBitmapButton* second = MakeButton();
    second->Hide();
    // The handler bound last runs first, so it must skip the event for the fixture's handler to
    // count the click. The buttons have changed places by the time the release returns.
    first->Bind(wxEVT_BUTTON, [first, second](wxCommandEvent& event) {
      event.Skip();
      first->Hide();
      second->Show();
    });
    // A long step in time keeps a round's first press from pairing with the last press of the
    // round before.
    time += 100000;
    SendMouseAt(time, *first, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    SendMouseAt(time, *first, wxEVT_LEFT_UP, wxPoint(5, 5));
    ASSERT_EQ(clicks_.size(), 1u) << c.name;
    // The second press must be swallowed even when the button that took the first no longer
    // exists.
    if (c.first_goes) first->Destroy();
    // GTK sends it as a press: the double click's two presses have two windows.
    SendMouseAt(time + c.after, *second, wxEVT_LEFT_DOWN, wxPoint(5 + c.aside, 5));
    SendMouseAt(time + c.after, *second, wxEVT_LEFT_UP, wxPoint(5 + c.aside, 5));
    EXPECT_EQ(clicks_.size(), c.clicks ? 2u : 1u) << c.name;
    // A swallowed press leaves the button in state 0; a real one ends in 3 after its release.
    EXPECT_EQ(second->GetState(), c.clicks ? 3 : 0) << c.name;
    // The next press is the user's own.
    SendMouseAt(time + interval * 2, *second, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    SendMouseAt(time + interval * 2, *second, wxEVT_LEFT_UP, wxPoint(5, 5));
    EXPECT_EQ(clicks_.size(), c.clicks ? 3u : 2u) << c.name;
    second->Destroy();
    if (!c.first_goes) first->Destroy();
  }
}

TEST_F(ButtonTest, ADisabledButtonKeepsItsLookUntilEnabled) {
  RwBitmapButton* button = MakeButton();
  RwBitmapButton* bare = MakeButton({true, true, false});
  button->Disable();
  bare->Disable();
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(Look(*button).first, Hex(kDisabled));
  EXPECT_EQ(Look(*bare).first, Hex(kNormal));
  SendMouse(*button, wxEVT_LEAVE_WINDOW, wxPoint(50, 5));
  // Mouse events must not move a disabled button out of state 6, or it would lose its disabled
  // look.
  EXPECT_EQ(button->GetState(), 6);
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  button->Enable(true);
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(button->GetState(), 0) << "normal although the pointer is over it";
  EXPECT_EQ(Look(*button).first, Hex(kNormal));
}

TEST_F(ButtonTest, ABackgroundColourReplacesThePieceUntilANewPiece) {
  RwBitmapButton* button = MakeButton();
  button->SetBackgroundColour(wxColour(0xC0, 0x10, 0x10));
  // The colour replaces the piece only; the normal image is still painted over it.
  EXPECT_EQ(Look(*button), std::make_pair(Hex(kNormal), wxString("#C01010")));
  button->SetBackgroundBitmap(*SolidBitmap(kSize, kPiece));
  EXPECT_EQ(Look(*button).second, Hex(kPiece));
}

TEST_F(ButtonTest, AFixedStateIsPaintedWhateverTheMouseDoesAndClicksStillFire) {
  RwBitmapButton* button = MakeButton();
  button->SetFixedState(true, 2);
  SendMouse(*button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  EXPECT_EQ(Look(*button).first, Hex(kPressed));
  SendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  SendMouse(*button, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_EQ(Look(*button).first, Hex(kPressed));
  EXPECT_EQ(clicks_, std::vector<int>{kId});
  // The states went on changing under the fixed look, from hovered through pressed to released, so
  // lifting it shows state 3.
  button->SetFixedState(false, 0);
  EXPECT_EQ(Look(*button).first, Hex(kNormal)) << "state 3 again";
}

}  // namespace
}  // namespace app
