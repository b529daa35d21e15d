// The pieces every window shares: text measuring before a window exists, the
// pointer and browser seams, and the test theme read back.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "util/task_counter.h"

#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "domain/face_lookup.h"
#include "util/image_util.h"
#include "window/browser.h"
#include "window/pointer.h"
#include "window/text_measure.h"
#include "window/window_host.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxFont kArial(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");

TEST(MeasureText, GrowsWithTheTextAndTheFont) {
  const wxSize one = MeasureText("Device Name", kArial);
  EXPECT_GT(one.x, 0);
  EXPECT_GT(one.y, 0);
  EXPECT_GT(MeasureText("Device Name Device Name", kArial).x, one.x);
  const wxFont larger(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  EXPECT_GT(MeasureText("Device Name", larger).y, one.y);
  EXPECT_EQ(MeasureText("", kArial).x, 0);
  // Two lines measure twice one line's height.
  EXPECT_EQ(MeasureText("a\nb", kArial).y, 2 * MeasureText("a", kArial).y);
}

TEST(Pointer, FollowsItsSourceUntilPutBack) {
  Pointer::SetSource([] { return wxPoint(12, 34); });
  EXPECT_EQ(Pointer::ScreenPosition(), wxPoint(12, 34));
  Pointer::SetSource({});
  // Xvfb's pointer lies on its screen.
  const wxPoint real = Pointer::ScreenPosition();
  EXPECT_GE(real.x, 0);
  EXPECT_GE(real.y, 0);
}

TEST(Browser, OpensThroughItsLauncher) {
  std::vector<wxString> opened;
  Browser::SetLauncher([&opened](const wxString& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(Browser::Open("http://example.com/help"));
  Browser::SetLauncher({});
  EXPECT_EQ(opened, std::vector<wxString>{"http://example.com/help"});
}

// A stand-in with both drawing halves, as the skinned controls have them.
struct TwoHalves {
  wxSize GetClientSize() const { return wxSize(4, 2); }
  void RenderBackground(wxDC& dc) {
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, 4, 2);
  }
  void Render(wxDC& dc) {
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.DrawRectangle(2, 0, 2, 2);
  }
};

TEST(ThemeFixture, ServesItsPicturesAndLayoutUntilItGoes) {
  {
    ThemeFixture theme({{"image/base/bg.png", wxSize(30, 20), wxColour(0, 128, 0)}},
                       "<face><listwindow><grid x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></listwindow></face>");
    const wxBitmap bg = ImageUtil::GetSkinBitmap("image/base/bg.png", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(ImageUtil::SizeOf(bg), wxSize(30, 20));
    EXPECT_EQ(HexAt(Pixels(bg), 29, 19), "#008000");
    EXPECT_EQ(FaceLookup::Rect("/face/listwindow/grid"), wxRect(1, 2, 3, 4));
  }
  EXPECT_EQ(FaceLookup::Find("/face/listwindow/grid"), nullptr);
}

TEST(Rendered, RunsBothHalvesInOrder) {
  TwoHalves control;
  const wxImage image = Rendered(control);
  EXPECT_EQ(HexAt(image, 0, 0), "#FF0000");
  EXPECT_EQ(HexAt(image, 3, 1), "#0000FF");
}

class HostFrame : public wxFrame, public WindowHost {
 public:
  HostFrame() : wxFrame(nullptr, wxID_ANY, "host") {}
  TaskCounter& Tasks() override { return tasks_; }
  bool RunModal(const std::function<void()>& loop) override {
    loop();
    return true;
  }
  bool Closing() const override { return false; }

 private:
  TaskCounter tasks_;
};

TEST(WindowHost, IsTheTopLevelWindowOfAControlWhenItIsOne) {
  auto* host = new HostFrame();
  auto* inner = new wxPanel(new wxPanel(host));
  auto* plain = new wxFrame(nullptr, wxID_ANY, "plain");
  auto* orphan = new wxPanel(plain);
  EXPECT_EQ(WindowHost::Of(inner), host);
  EXPECT_EQ(WindowHost::Of(host), host);
  EXPECT_EQ(WindowHost::Of(orphan), nullptr);
  EXPECT_EQ(WindowHost::Of(nullptr), nullptr);
  host->Destroy();
  plain->Destroy();
  wxtest::Pump();
}

}  // namespace
}  // namespace app
