// The link label: its size from the underlined font, its piece and blue
// underlined text, one launch per press through the browser seam, and the
// hand pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "window/browser.h"
#include "window/pm_hyperlink_ctrl.h"
#include "window/text_measure.h"

namespace app {
namespace {

const wxString kUrl = "https://example.com/product";
const wxColour kPiece(0xE0, 0xE0, 0xE0);

class LinkTest : public testing::Test {
 protected:
  LinkTest() {
    Browser::SetLauncher([this](const wxString& url) {
      opened_.push_back(url);
      return true;
    });
    link_ = new PmHyperlinkCtrl();
    EXPECT_TRUE(link_->Create(frame_.get(), wxID_ANY, "www.example.com", kUrl, wxPoint(30, 40)));
  }
  ~LinkTest() override { Browser::SetLauncher({}); }

  ShownFrame frame_;
  PmHyperlinkCtrl* link_;
  std::vector<wxString> opened_;
};

TEST_F(LinkTest, TakesTheExtentOfItsLabelInTheUnderlinedWindowFont) {
  EXPECT_TRUE(link_->GetFont().GetUnderlined());
  EXPECT_EQ(link_->GetForegroundColour(), *wxBLUE);
  EXPECT_EQ(link_->GetSize(), MeasureText("www.example.com", link_->GetFont()));
  EXPECT_EQ(link_->GetPosition(), wxPoint(30, 40));
  const wxSize before = link_->GetSize();
  wxFont larger = link_->GetFont();
  larger.SetPointSize(larger.GetPointSize() * 2);
  link_->SetFont(larger);
  EXPECT_GT(link_->GetSize().x, before.x);
  EXPECT_GT(link_->GetSize().y, before.y);
  EXPECT_EQ(link_->GetPosition(), wxPoint(30, 40));
}

TEST_F(LinkTest, PaintsBlueUnderlinedTextOverItsPiece) {
  const wxSize size = link_->GetSize();
  link_->SetBackgroundBitmap(SolidBitmap(size, *wxRED));
  // The piece it replaces is freed, and the new one painted.
  link_->SetBackgroundBitmap(SolidBitmap(size, kPiece));
  const wxImage image = Rendered(*link_);
  EXPECT_EQ(HexAt(image, 0, 0), Hex(kPiece));
  const wxRect ink = InkBox(image, {kPiece});
  ASSERT_FALSE(ink.IsEmpty());
  // The underline: a row of ink almost as wide as the text, all of it blue
  // (a thin line, so blended with the piece).
  int widest = 0;
  for (int y = ink.y; y <= ink.GetBottom(); ++y) {
    int run = 0;
    for (int x = ink.x; x <= ink.GetRight(); ++x) {
      const int blue = image.GetBlue(x, y) - std::max(image.GetRed(x, y), image.GetGreen(x, y));
      run = blue > 0x60 ? run + 1 : 0;
      widest = std::max(widest, run);
    }
  }
  EXPECT_GE(widest, ink.width * 9 / 10);
}

TEST_F(LinkTest, EachPressOpensTheAddressOnce) {
  SendMouse(*link_, wxEVT_LEFT_DOWN, wxPoint(2, 2));
  EXPECT_EQ(opened_, std::vector<wxString>{kUrl});
  SendMouse(*link_, wxEVT_LEFT_UP, wxPoint(2, 2));
  EXPECT_EQ(opened_.size(), 1u) << "the release opens nothing";
  SendMouse(*link_, wxEVT_LEFT_DOWN, wxPoint(2, 2));
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(LinkTest, ShowsTheHandWhileThePointerIsOverIt) {
  SendMouse(*link_, wxEVT_ENTER_WINDOW, wxPoint(2, 2));
  ASSERT_TRUE(link_->GetCursor().IsOk());
  // GDK keeps one native cursor per stock shape.
  EXPECT_EQ(link_->GetCursor().GetCursor(), wxCursor(wxCURSOR_HAND).GetCursor());
  EXPECT_NE(link_->GetCursor().GetCursor(), wxCursor(wxCURSOR_ARROW).GetCursor());
  SendMouse(*link_, wxEVT_LEAVE_WINDOW, wxPoint(-2, 2));
  EXPECT_FALSE(link_->GetCursor().IsOk());
}

}  // namespace
}  // namespace app
