// Driving windows in tests: mouse events sent straight to a window's
// handlers, filled as wxGTK fills them, and a shown frame to put controls on.
#pragma once

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/window.h>

namespace app {

// Sends a mouse event of `type` at `pos` (client coordinates of `window`)
// to its handlers. As on wxGTK, the left button is down for a press and a
// double click and up for a release; for motion, enter and leave
// `leftHeld` says. `control` holds the Ctrl key.
void SendMouse(wxWindow& window, wxEventType type, const wxPoint& pos = wxPoint(0, 0), bool leftHeld = false,
               bool control = false);

// A top-level frame, shown on the display for as long as the object lives;
// its children go with it.
class ShownFrame {
 public:
  explicit ShownFrame(const wxSize& size = wxSize(320, 240), const wxPoint& pos = wxPoint(40, 40));
  ~ShownFrame();
  ShownFrame(const ShownFrame&) = delete;
  ShownFrame& operator=(const ShownFrame&) = delete;

  wxFrame* operator->() const { return frame_; }
  wxFrame* get() const { return frame_; }

 private:
  wxFrame* frame_;
};

}  // namespace app
