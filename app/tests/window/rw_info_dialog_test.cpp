// The file-information dialog on a test theme: its rows and OK where the
// layout puts them, over pieces in line with its face, every field reading
// "unknown" until its own setter, which gives it the value's bounded first
// line, dragged by its title or any row label, and not made without a
// background; on a background too narrow for the fields, made all the same.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "window/about_dialog.h"
#include "window/my_static_text.h"
#include "window/rw_bitmap_button.h"
#include "window/rw_info_dialog.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Creates the information dialog on a small test theme and checks its layout, values, backgrounds
// and dragging. Each fixture test calls Make first, which builds the background, creates the
// dialog and collects its labels and fields. The two lists follow the order of creation: the title
// is labels_[0], and row r has labels_[r + 1] and fields_[r]. Expected positions are computed from
// measured text, so they hold for whatever metrics the font has.
const wxFont kLabelFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial",
                        wxFONTENCODING_ISO8859_1);
const wxSize kCaptionButton(30, 20);
const wxSize kOk(60, 24);
// In row order, so that an index here is also the row's index in fields_.
const char* const kRowLabels[] = {"Name:",         "Type:",          "Location:", "Size:",
                                  "Date created:", "Date modified:", "Contains:", "Description:"};

std::vector<ThemeEntry> DialogTheme() {
  std::vector<ThemeEntry> entries;
  for (const char* name : {"close_normal", "close_hover", "close_pressed", "minimize_normal", "minimize_hover",
                           "minimize_pressed"}) {
    entries.push_back({std::string("image/titlebar/") + name + ".png", kCaptionButton, wxColour(200, 0, 0)});
  }
  for (const char* name : {"ok-normal", "ok-current", "ok-pressed"}) {
    entries.push_back({std::string("image/base/") + name + ".png", kOk, wxColour(0, 0, 200)});
  }
  return entries;
}

// Every pixel a colour of its own, so that a piece shows where it was cut.
std::unique_ptr<wxBitmap> PlaceCodedBitmap(const wxSize& size) {
  wxImage image(size.x, size.y, false);
  for (int y = 0; y < size.y; ++y) {
    // Red and green hold the low bytes of x and y, blue the higher bits of both. The pixel (300,
    // 260) becomes (44, 4, 17), since 1 | 1 << 4 is 17. Colours stay unique up to 4096 pixels each
    // way.
    for (int x = 0; x < size.x; ++x) image.SetRGB(x, y, x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 4);
  }
  return std::make_unique<wxBitmap>(image);
}

// Keeps the order of GetChildren, on which the row indices rest.
template <class Window>
std::vector<Window*> ChildrenOf(wxWindow& parent) {
  std::vector<Window*> found;
  for (wxWindow* child : parent.GetChildren()) {
    if (auto* window = dynamic_cast<Window*>(child)) found.push_back(window);
  }
  return found;
}

class InfoDialog : public testing::Test {
 protected:
  void Make(const wxSize& size = wxSize(400, 380)) {
    background_ = PlaceCodedBitmap(size);
    ASSERT_TRUE(dialog_.Create(background_.get(), frame_.get(), wxID_ANY, "Properties", wxDefaultPosition));
    labels_ = ChildrenOf<MyStaticText>(dialog_);
    fields_ = ChildrenOf<wxTextCtrl>(dialog_);
    // These counts guard the fixed indices that the tests use afterwards.
    ASSERT_EQ(labels_.size(), 9u) << "the title and a label per row";
    ASSERT_EQ(fields_.size(), 8u);
  }

  std::vector<wxString> Values() const {
    std::vector<wxString> values;
    for (wxTextCtrl* field : fields_) values.push_back(field->GetValue());
    return values;
  }

  ThemeFixture theme_{DialogTheme()};
  ShownFrame frame_{wxSize(200, 100)};
  // Members go in reverse order, so the background and the parent frame both outlive the dialog
  // declared below them.
  std::unique_ptr<wxBitmap> background_;
  RwInfoDialog dialog_;
  std::vector<MyStaticText*> labels_;
  std::vector<wxTextCtrl*> fields_;
};

TEST_F(InfoDialog, LaysItsRowsAndOkOutOnTheSkin) {
  Make();
  EXPECT_EQ(dialog_.GetSize(), wxSize(400, 380));
  EXPECT_TRUE(dialog_.HasFlag(wxFRAME_SHAPED));
  EXPECT_EQ(wxString(dialog_.GetClassInfo()->GetClassName()), "AboutDialog");

  // The caller's title in the width the title bar gave "About".
  MyStaticText* title = labels_[0];
  wxWindow* minimize = dialog_.FindWindow(AboutDialog::ID_DIALOG_MINIMIZE);
  ASSERT_NE(minimize, nullptr);
  EXPECT_EQ(title->GetText(), "Properties");
  // The width runs from the left margin of 20 up to the minimize button: with that button at 330,
  // the title is 310 wide.
  EXPECT_EQ(title->GetRect(), wxRect(20, 10, minimize->GetPosition().x - 20, MeasureText("About", kLabelFont).y));

  const wxSize first = MeasureText("Name:", kLabelFont);
  // All fields start at one column, worked out from the first label alone. If "Name:" is 40 wide,
  // they start at 116 and are 400 - 116 - 20 = 264 wide.
  const int fieldX = 20 + first.x + 56;
  const wxFont valueFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial",
                         wxFONTENCODING_ISO8859_1);
  for (int row = 0; row < 8; ++row) {
    SCOPED_TRACE(kRowLabels[row]);
    // Rows are a label's height plus 20 apart: with labels 16 high they lie at 60, 96, 132 and so
    // on.
    const int y = 60 + row * (first.y + 20);
    MyStaticText* label = labels_[row + 1];
    EXPECT_EQ(label->GetText(), kRowLabels[row]);
    EXPECT_EQ(label->GetRect(), wxRect(wxPoint(20, y), MeasureText(kRowLabels[row], kLabelFont)));
    wxTextCtrl* field = fields_[row];
    EXPECT_EQ(field->GetRect(), wxRect(fieldX, y, 400 - fieldX - 20, 18));
    EXPECT_EQ(field->GetValue(), "unknown");
    EXPECT_FALSE(field->IsEditable());
    EXPECT_TRUE(field->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(field->GetBackgroundColour(), wxColour(222, 225, 229));
    EXPECT_EQ(field->GetFont().GetPointSize(), 10);
    EXPECT_EQ(field->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
  }

  // OK's bottom right corner 10 pixels in from the dialog's.
  wxWindow* ok = dialog_.FindWindow(wxID_OK);
  ASSERT_NE(dynamic_cast<RwBitmapButton*>(ok), nullptr);
  // For this size the corner is at (400 - 60 - 10, 380 - 24 - 10), which is (330, 346).
  EXPECT_EQ(ok->GetRect(), wxRect(wxPoint(400 - kOk.x - 10, 380 - kOk.y - 10), kOk));
}

TEST_F(InfoDialog, EachLabelShowsThePieceUnderIt) {
  Make();
  const wxImage face = Pixels(*background_);
  for (MyStaticText* label : labels_) {
    const wxRect rect = label->GetRect();
    // Compares the label's top right pixel with the background pixel at the same place in the
    // dialog. As each place has its own colour, a piece cut even one pixel off would show.
    EXPECT_EQ(HexAt(Rendered(*label), rect.width - 1, 0), HexAt(face, rect.GetRight(), rect.y)) << label->GetText();
  }
}

// Each setter and the row it must reach.
struct Setter {
  void (RwInfoDialog::*set)(const wxString&);
  int row;
};

TEST_F(InfoDialog, EachSetterReachesItsOwnFieldOnly) {
  Make();
  const Setter setters[] = {
      {&RwInfoDialog::SetNameValue, 0},        {&RwInfoDialog::SetTypeValue, 1},
      {&RwInfoDialog::SetLocationValue, 2},    {&RwInfoDialog::SetSizeValue, 3},
      {&RwInfoDialog::SetDateCreatedValue, 4}, {&RwInfoDialog::SetDateModifiedValue, 5},
      {&RwInfoDialog::SetContainsValue, 6},    {&RwInfoDialog::SetDescriptionValue, 7},
  };
  // Values add up over the loop and the whole list is compared each time, so a setter that also
  // touched another row would be noticed.
  std::vector<wxString> expected(8, "unknown");
  for (const Setter& setter : setters) {
    const wxString value = wxString::Format("value %d", setter.row);
    (dialog_.*setter.set)(value);
    expected[setter.row] = value;
    EXPECT_EQ(Values(), expected) << value;
  }

  // The window's own name and size stay the window's.
  dialog_.SetName("information");
  // SetName and SetSize are close in name to SetNameValue and SetSizeValue, but must still act on
  // the window and leave the fields alone.
  dialog_.SetSize(wxSize(420, 390));
  EXPECT_EQ(dialog_.GetName(), "information");
  EXPECT_EQ(dialog_.GetSize(), wxSize(420, 390));
  EXPECT_EQ(Values(), expected);
}

TEST_F(InfoDialog, EachFieldShowsTheFirstLineOfItsValueBounded) {
  Make();
  wxString lines;
  for (int i = 0; i < 100000; ++i) lines << "Line " << i << '\n';
  const wxString line('n', 4 << 20);
  dialog_.SetNameValue(lines);
  // Leading empty lines are passed over, so the first line with text is shown, and the ellipsis
  // marks that more follows.
  dialog_.SetContainsValue("\n\nPhotos\nVideos");
  dialog_.SetDescriptionValue(line);
  // Left(300): a failure prints no megabytes.
  EXPECT_EQ(Values()[0].Left(300), wxString::FromUTF8("Line 0\xE2\x80\xA6"));
  EXPECT_EQ(Values()[6].Left(300), wxString::FromUTF8("Photos\xE2\x80\xA6"));
  // 256 characters and the ellipsis make 257, below the 300 compared, so a longer value would
  // still fail.
  EXPECT_EQ(Values()[7].Left(300), line.Left(256) + wxUniChar(0x2026));
}

TEST_F(InfoDialog, TooNarrowForTheFieldsIsMadeWithFieldsOfOnePixel) {
  // The fields start beyond column 76, so 90 less that start and the margin of 20 is negative; the
  // width is held at 1.
  Make(wxSize(90, 380));
  for (wxTextCtrl* field : fields_) EXPECT_EQ(field->GetSize(), wxSize(1, 18));
  EXPECT_GE(labels_[0]->GetSize().x, 1);
}

TEST(InfoDialogWithoutBackground, IsNotMade) {
  ThemeFixture theme(DialogTheme());
  ShownFrame frame;
  const wxBitmap invalid;
  // A null pointer and a bitmap without data must both be refused, before any window or child
  // exists.
  for (const wxBitmap* background : {static_cast<const wxBitmap*>(nullptr), &invalid}) {
    RwInfoDialog dialog;
    EXPECT_FALSE(dialog.Create(background, frame.get(), wxID_ANY, "Properties", wxDefaultPosition));
    EXPECT_EQ(dialog.GetHandle(), nullptr);
    EXPECT_TRUE(dialog.GetChildren().empty());
    // Nothing to set.
    dialog.SetNameValue("IMG_0001.JPG");
    dialog.SetDescriptionValue("A picture");
  }
}

TEST_F(InfoDialog, MovesWhenItsTitleOrARowLabelIsDragged) {
  Make();
  dialog_.Move(100, 80);
  dialog_.Show();
  ASSERT_TRUE(wxtest::PumpUntil([this] { return dialog_.IsShownOnScreen(); }));
  wxPoint at = dialog_.GetPosition();
  for (MyStaticText* label : labels_) {
    SCOPED_TRACE(label->GetText());
    // Puts the pointer itself over the label, at the same spot that the events name.
    PointerAt pointer(at + label->GetPosition() + wxPoint(3, 3));
    SendMouse(*label, wxEVT_LEFT_DOWN, wxPoint(3, 3));
    EXPECT_TRUE(label->HasCapture());
    pointer.MoveBy(7, 5);
    // The event repeats the old position, so the distance of 7 and 5 can come only from the
    // pointer's place on the screen.
    SendMouse(*label, wxEVT_MOTION, wxPoint(3, 3), true);
    // The window system may carry out a move later, so the new position is waited for.
    EXPECT_TRUE(wxtest::PumpUntil([&] { return dialog_.GetPosition() == at + wxPoint(7, 5); }));
    SendMouse(*label, wxEVT_LEFT_UP, wxPoint(3, 3));
    EXPECT_FALSE(label->HasCapture());
    // The next label's drag starts from where this one left the dialog.
    at = dialog_.GetPosition();
  }
  dialog_.Hide();
}

}  // namespace
}  // namespace app
