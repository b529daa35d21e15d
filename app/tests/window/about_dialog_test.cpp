// The skinned dialog and the About box, made on the shipped theme and read
// back without showing it modally: its size and title bar, the About lines,
// the link and OK where they stand, its buttons' ends, and no dialog at all
// without a background.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "domain/domain_option.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "util/string_util.h"
#include "window/about_dialog.h"
#include "window/my_static_text.h"
#include "window/pm_hyperlink_ctrl.h"
#include "window/rw_bitmap_button.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Builds the About box from the shipped skin and compares its children with positions worked out
// from the same sources. Button places come from the sizes of the skin pictures, label and link
// places from MeasureText, so a changed picture moves the expectation along with the dialog. The
// fixture has to register the image handlers, load the option file and publish it through
// theDomainOption before a dialog is created. RecordingAbout stands in for the dialog where
// buttons are pressed, and keeps what they ask for in two lists.
wxSize PictureSize(const char* name) { return ImageUtil::SizeOf(ImageUtil::GetSkinBitmap(name, wxBITMAP_TYPE_PNG)); }

// The About box with what its buttons ask of it recorded instead of done.
class RecordingAbout : public AboutDialog {
 public:
  // The dialog never runs modally here, and wxDialog's own EndModal expects that it does.
  void EndModal(int code) override { ended.push_back(code); }
  void Iconize(bool iconize) override { iconized.push_back(iconize); }
  std::vector<int> ended;
  std::vector<bool> iconized;
};

class About : public testing::Test {
 protected:
  About() {
    // Has to come before the background is loaded, since wxImage can decode a PNG only once its
    // handler is registered.
    ImageUtil::RegisterHandlers();
    option_.SetPath(AppUtil::GetResourceDir() + "/option.cfg");
    option_.Load();
    // The global only borrows option_, which lives as long as the fixture.
    theDomainOption = &option_;
    background_ = ImageUtil::LoadSkinBitmap("image/dialog/dialog_bg.png", wxBITMAP_TYPE_PNG);
  }
  // The body runs before the members are destroyed, so the global never points at a destroyed
  // option_.
  ~About() override { theDomainOption = nullptr; }

  // GetChildren keeps the order in which the children were created, and the tests index by it: 0
  // is the title, 1 the version, 2 the rights line.
  std::vector<MyStaticText*> Labels(wxWindow* dialog) const {
    std::vector<MyStaticText*> labels;
    for (wxWindow* child : dialog->GetChildren()) {
      if (auto* label = dynamic_cast<MyStaticText*>(child)) labels.push_back(label);
    }
    return labels;
  }

  DomainOption option_;
  ShownFrame frame_{wxSize(900, 640)};
  std::unique_ptr<wxBitmap> background_;
};

// Expected extents are measured with these two fonts, so they must match the fonts the dialog
// gives its labels and link; a different size or weight shifts every centred position.
const wxFont kText(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial",
                   wxFONTENCODING_ISO8859_1);
const wxFont kTitle(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial",
                    wxFONTENCODING_ISO8859_1);

TEST_F(About, IsItsPicturesSizeWithTheTitleBarAndTheLinesInPlace) {
  ASSERT_NE(background_, nullptr);
  const wxSize size = background_->GetSize();
  RecordingAbout dialog;
  ASSERT_TRUE(dialog.Create(background_.get(), frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
  EXPECT_EQ(dialog.GetSize(), size);
  EXPECT_TRUE(dialog.HasFlag(wxFRAME_SHAPED));
  EXPECT_TRUE(dialog.HasFlag(wxBORDER_NONE));
  EXPECT_FALSE(dialog.HasFlag(wxCAPTION));

  // Close, then minimise left of it, 1 pixel apart, 2 down.
  const wxSize close = PictureSize("image/titlebar/close_normal.png");
  const wxSize minimize = PictureSize("image/titlebar/minimize_normal.png");
  wxWindow* closeButton = dialog.FindWindow(AboutDialog::ID_DIALOG_CLOSE);
  wxWindow* minimizeButton = dialog.FindWindow(AboutDialog::ID_DIALOG_MINIMIZE);
  ASSERT_NE(dynamic_cast<RwBitmapButton*>(closeButton), nullptr);
  ASSERT_NE(dynamic_cast<RwBitmapButton*>(minimizeButton), nullptr);
  EXPECT_EQ(closeButton->GetRect(), wxRect(wxPoint(size.x - close.x, 2), close));
  // Counted from the right edge: in a dialog 400 wide with both pictures 20 wide, close starts at
  // 380 and minimise at 359, which leaves column 379 free between them.
  EXPECT_EQ(minimizeButton->GetRect(), wxRect(wxPoint(size.x - close.x - minimize.x - 1, 2), minimize));
  // OK's bottom right corner 30 pixels in from the dialog's.
  const wxSize ok = PictureSize("image/base/ok-normal.png");
  wxWindow* okButton = dialog.FindWindow(wxID_OK);
  ASSERT_NE(dynamic_cast<RwBitmapButton*>(okButton), nullptr);
  EXPECT_EQ(okButton->GetRect(), wxRect(wxPoint(size.x - ok.x - 30, size.y - ok.y - 30), ok));

  const std::vector<MyStaticText*> labels = Labels(&dialog);
  ASSERT_EQ(labels.size(), 3u);
  MyStaticText* title = labels[0];
  EXPECT_EQ(title->GetText(), "About");
  EXPECT_EQ(title->GetPosition(), wxPoint(20, 10));
  // The title is as wide as the room from x 20 to the minimise button, not as its text, while its
  // height is that of the text.
  EXPECT_EQ(title->GetSize(), wxSize(minimizeButton->GetPosition().x - 20, MeasureText("About", kTitle).y));
  EXPECT_EQ(title->GetForegroundColour(), *wxWHITE);

  const wxString version = GetProductName() + " " + GetVersion();
  const wxString rights = wxString::FromUTF8("Copyright \xC2\xA9 ") + StringUtil::GetBuildYear() + " " +
                          GetCompanyName() + ". All rights reserved.";
  EXPECT_EQ(AboutDialog::RightsText(), rights);
  struct Line {
    MyStaticText* label;
    wxString text;
    int y;
  };
  for (const Line& line : {Line{labels[1], version, 120}, Line{labels[2], rights, 150}}) {
    EXPECT_EQ(line.label->GetText(), line.text);
    const wxSize extent = MeasureText(line.text, kText);
    // The label is exactly as large as its text and centred by integer division, so an odd pixel
    // falls to the right: 301 spare pixels give 150 on the left and 151 on the right.
    EXPECT_EQ(line.label->GetRect(), wxRect(wxPoint((size.x - extent.x) / 2, line.y), extent)) << line.text;
  }

  PmHyperlinkCtrl* link = nullptr;
  // Keeps the first hyperlink found; once link is set, later children are passed over.
  for (wxWindow* child : dialog.GetChildren()) link = link != nullptr ? link : dynamic_cast<PmHyperlinkCtrl*>(child);
  ASSERT_NE(link, nullptr);
  // A copy, since changing a wxFont leaves the one it was copied from as it was.
  wxFont underlined = kText;
  underlined.SetUnderlined(true);
  const wxSize extent = MeasureText("Click here to product page", underlined);
  EXPECT_EQ(link->GetRect(), wxRect(wxPoint((size.x - extent.x) / 2, 180), extent));
}

TEST_F(About, PiecesUnderItsLabelsLieInLineWithItsFace) {
  RecordingAbout dialog;
  ASSERT_TRUE(dialog.Create(background_.get(), frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
  const wxImage face = Rendered(dialog);
  // Row 5 lies above the title label, which starts at y 10, so the bare background is expected
  // here.
  EXPECT_EQ(HexAt(face, 200, 5), HexAt(Pixels(*background_), 200, 5));
  for (MyStaticText* label : Labels(&dialog)) {
    const wxImage drawn = Rendered(*label);
    const wxPoint at = label->GetPosition();
    // The label's top right pixel, at (width - 1, 0) in its own coordinates, is the dialog's pixel
    // at the label's position plus that offset. A background piece cut from another origin would
    // differ wherever the picture changes colour.
    EXPECT_EQ(HexAt(drawn, label->GetSize().x - 1, 0), HexAt(face, at.x + label->GetSize().x - 1, at.y))
        << label->GetText();
  }
}

TEST_F(About, CloseAndOkEndItWithNoughtAndMinimiseIconizesIt) {
  RecordingAbout dialog;
  ASSERT_TRUE(dialog.Create(background_.get(), frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
  // The casts bring enumerators of different types to int, as the braced list needs a single type.
  for (int id : {int(AboutDialog::ID_DIALOG_CLOSE), int(wxID_OK), int(AboutDialog::ID_DIALOG_MINIMIZE)}) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    dialog.FindWindow(id)->ProcessWindowEvent(click);
  }
  // Both buttons end the dialog with 0; OK does not pass on its own id, wxID_OK.
  EXPECT_EQ(dialog.ended, (std::vector<int>{0, 0}));
  EXPECT_EQ(dialog.iconized, std::vector<bool>{true});
}

TEST_F(About, WithoutABackgroundIsNotMade) {
  AboutDialog dialog;
  EXPECT_FALSE(dialog.Create(nullptr, frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
  // A valid pointer to a bitmap without a picture, which must be refused just like the null
  // pointer above.
  const wxBitmap invalid;
  EXPECT_FALSE(dialog.Create(&invalid, frame_.get(), wxID_ANY, wxString(), wxDefaultPosition));
  EXPECT_EQ(dialog.GetHandle(), nullptr);
  EXPECT_TRUE(dialog.GetChildren().empty());
}

}  // namespace
}  // namespace app
