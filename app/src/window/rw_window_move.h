// Moving a borderless top-level window by dragging one of its controls. The
// control calls these from its mouse handlers; the window follows the
// pointer's screen position (window/pointer.h), keeping the offset taken at
// the press, which the caller owns. The control holds the mouse capture for
// the drag, so it must handle wxEVT_MOUSE_CAPTURE_LOST (OnCaptureLost) and
// call ReleaseCapture from its destructor. GUI thread only.
//
// The outline variant moves a thin outline window with the pointer and the
// window itself only at the release.
#pragma once

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

namespace app {

class RwWindowMove {
 public:
  virtual ~RwWindowMove() = default;

  // Takes the capture for `control` and the offset of the pointer from
  // `window`'s position.
  static void OnLeftDown(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset);
  // While the left button is held and `control` has the capture: `window`
  // to the pointer less the offset.
  static void OnMotion(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset);
  // Gives the capture back.
  static void OnLeftUp(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset);

  // The same with an outline standing in for the window while dragging;
  // `origin` is where the outline stands.
  static void OnLeftDownOutline(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset,
                                wxPoint* origin);
  static void OnMotionOutline(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset,
                              wxPoint* origin);
  static void OnLeftUpOutline(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset,
                              wxPoint* origin);

  // The drag ends where it stands: the window stays, an outline goes.
  static void OnCaptureLost();
  // Gives the capture back when `control` holds it; a window must not be
  // destroyed with the capture.
  static void ReleaseCapture(wxWindow* control);

  // Points on every second pixel of the rectangle's edges, both ends
  // included, in the DC's pen.
  static void DrawDottedRect(wxDC& dc, const wxRect& rect);
};

}  // namespace app
