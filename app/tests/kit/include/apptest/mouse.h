// Driving windows in tests: mouse and key events sent straight to a window's
// handlers, filled as wxGTK fills them (SendMouse and SendKey, with the
// user's moves), a shown frame to put controls on, and the pointer seam held
// where a test puts it (for the programs that link the window library, which
// holds the seam).
#pragma once

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/window.h>

#include "apptest/program_moves.h"
#include "window/pointer.h"

namespace app {

// A borderless top-level frame, shown on the display for as long as the
// object lives; its children go with it and keep the sizes they are given.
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

// Where the pointer is, for as long as the object lives.
class PointerAt {
 public:
  explicit PointerAt(wxPoint at) : at_(at) {
    Pointer::SetSource([this] { return at_; });
  }
  ~PointerAt() { Pointer::SetSource({}); }
  PointerAt(const PointerAt&) = delete;
  PointerAt& operator=(const PointerAt&) = delete;

  void MoveTo(wxPoint at) { at_ = at; }
  void MoveBy(int dx, int dy) { at_ += wxPoint(dx, dy); }

 private:
  wxPoint at_;
};

}  // namespace app
