// The chat view: the messages of one conversation as chat bubbles in a
// vertically scrolled window, received ones at the left, sent ones further
// right. The data-kind screen shows it beside its narrowed list grid while
// Messages is selected. A long conversation is laid out in slices between
// events, so that the window keeps answering. GUI thread only.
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

  // Lays out as many of the conversation's bubbles as fill the view,
  // scrolls to its top and repaints. The rest are laid out in slices at idle
  // time, the scrolled area growing as they land, until the layout is whole
  // or Clear or another conversation ends it. A stale or null conversation
  // stops the process (KvCheck); the conversation must outlive its layout.
  void ShowConversation(const Sms* conversation);
  // Drops the bubbles, and what was left to lay out, without repainting:
  // the screen hides the view. The records are freed at idle time.
  void Clear();

  // What the view shows at its scroll position, on a DC of its client size.
  void Render(wxDC& dc);

  // The conversation shown; nullptr when none is.
  const Sms* conversation() const { return layout_ ? &layout_->conversation() : nullptr; }
  // The bubbles laid out so far, in message order.
  const BubbleList& bubbles() const;
  // Nothing is left to lay out.
  bool LayoutWhole() const { return !layout_ || layout_->Whole(); }
  // Bubbles are left to lay out or to free at idle time.
  bool IdleWorkLeft() const { return !LayoutWhole() || !retired_.empty(); }
  // A wheel notch scrolls this far: three text lines.
  int WheelStep() const;

 private:
  void LoadPictures();
  BubbleTheme Theme() const;
  // The client area in the coordinates of the scrolled area.
  wxRect VisibleArea() const;
  // Lays out bubbles for up to kSliceTime (one at least), then grows the
  // scrolled area and paints what of them the view shows.
  void LayOutSlice();
  // Ends the layout shown; its bubbles go at idle time.
  void Retire();
  // Frees retired bubbles for part of a slice.
  void FreeRetiredSlice();
  void OnPaint(wxPaintEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);

  std::unique_ptr<ConversationLayout> layout_;
  // Bubbles no longer shown: freeing 200,000 at once takes a tenth of a
  // second, so they go in slices.
  BubbleList retired_;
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
