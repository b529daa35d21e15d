// The chat view: the messages of one conversation as chat bubbles in a
// vertically scrolled window, received ones at the left, sent ones further
// right. The data-kind screen shows it beside its narrowed list grid while
// Messages is selected. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <memory>

#include "domain/kind_obj.h"
#include "window/content/chat_layout.h"

namespace app {

class RwKindMessageWindow : public wxScrolled<wxWindow> {
 public:
  // An empty view for dynamic creation; Create makes the window.
  RwKindMessageWindow() = default;
  RwKindMessageWindow(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
  ~RwKindMessageWindow() override;

  // The window, white, scrolled vertically pixel by pixel, with the bubble
  // pictures of the theme; false when the native window cannot be made.
  bool Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

  // Lays out the conversation's messages, scrolls to its top and repaints.
  // A stale or null conversation stops the process (KvCheck).
  void ShowConversation(const Sms* conversation);
  // Drops the bubbles without repainting: the screen hides the view.
  void Clear();

  // What the view shows at its scroll position, on a DC of its client size.
  void Render(wxDC& dc);

  const BubbleList& bubbles() const { return bubbles_; }
  // A wheel notch scrolls this far: three text lines.
  int WheelStep() const;

 private:
  void LoadPictures();
  BubbleTheme Theme() const;
  // The client area in the coordinates of the scrolled area.
  wxRect VisibleArea() const;
  void OnPaint(wxPaintEvent& event);
  void OnMouseWheel(wxMouseEvent& event);

  BubbleList bubbles_;
  int line_height_ = 0;  // of one line of the view's font
  int wheel_rest_ = 0;   // wheel rotation not yet scrolled, in pixels times the wheel delta
  std::unique_ptr<wxBitmap> incoming_bottom_;
  std::unique_ptr<wxBitmap> incoming_center_;
  std::unique_ptr<wxBitmap> incoming_top_;
  std::unique_ptr<wxBitmap> outgoing_bottom_;
  std::unique_ptr<wxBitmap> outgoing_center_;
  std::unique_ptr<wxBitmap> outgoing_top_;

  wxDECLARE_DYNAMIC_CLASS_NO_COPY(RwKindMessageWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
