// What the spare-control tests share: the label font, a ground colour that
// no control draws, a frame with one panel to place the controls on (a frame
// would stretch a lone child over its client area), and pixel checks over a
// drawn image.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "apptest/render.h"
#include "wxtest/wx_test.h"

namespace app {

inline const wxFont kArial(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");
inline const wxColour kGround(1, 2, 3);

class SpareFrame {
 public:
  explicit SpareFrame(const wxSize& size = wxSize(240, 120))
      : frame(new wxFrame(nullptr, wxID_ANY, "Spare controls", wxDefaultPosition, size)),
        panel(new wxPanel(frame, wxID_ANY)) {}
  ~SpareFrame() {
    frame->Destroy();
    wxtest::Pump();
  }
  SpareFrame(const SpareFrame&) = delete;
  SpareFrame& operator=(const SpareFrame&) = delete;

  // Shows the frame and waits until the panel is on the screen.
  bool Show() {
    frame->Show();
    return wxtest::PumpUntil([this] { return panel->IsShownOnScreen() && panel->GetClientSize().x > 0; });
  }

  wxFrame* frame;
  wxPanel* panel;
};

// How many pixels of `image` are not `inside` within `area` or not
// `outside` beyond it; 0 when the image is exactly those two fills.
inline int Mismatches(const wxImage& image, const wxRect& area, const wxColour& inside, const wxColour& outside) {
  int wrong = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const wxColour& want = area.Contains(x, y) ? inside : outside;
      if (image.GetRed(x, y) != want.Red() || image.GetGreen(x, y) != want.Green() ||
          image.GetBlue(x, y) != want.Blue()) {
        ++wrong;
      }
    }
  }
  return wrong;
}

inline bool NotGround(int red, int green, int blue) { return wxColour(red, green, blue) != kGround; }

}  // namespace app
