// RwWindowMove: the capture, the offset and the move; the outline is a thin
// shaped frame, since nothing may draw on the screen outside a window's own
// paint handler.
#include "window/rw_window_move.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/region.h>
#include <wx/weakref.h>

#include "window/pointer.h"

namespace app {
namespace {

constexpr int kOutlineWidth = 2;

// A ring the size of the dragged window: dark outside, light inside, so that
// it shows on any desktop.
class OutlineFrame : public wxFrame {
 public:
  OutlineFrame(wxWindow* window, const wxPoint& origin)
      : wxFrame(window, wxID_ANY, wxString(), origin, window->GetSize(),
                wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT) {
    const wxSize size = window->GetSize();
    wxRegion ring(0, 0, size.x, size.y);
    if (size.x > 2 * kOutlineWidth && size.y > 2 * kOutlineWidth) {
      ring.Subtract(wxRect(kOutlineWidth, kOutlineWidth, size.x - 2 * kOutlineWidth, size.y - 2 * kOutlineWidth));
    }
    SetShape(ring);
    Bind(wxEVT_PAINT, &OutlineFrame::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Render(dc);
  }

  void Render(wxDC& dc) {
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), size);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
  }
};

// One drag at a time: the pointer has one capture.
wxWeakRef<OutlineFrame> theOutline;

void RemoveOutline() {
  if (!theOutline) return;
  theOutline->Hide();
  theOutline->Destroy();
  theOutline = nullptr;
}

void ShowOutline(wxWindow* window, const wxPoint& origin) {
  RemoveOutline();
  theOutline = new OutlineFrame(window, origin);
  theOutline->Show();
}

bool DragsWith(wxWindow* control, const wxMouseEvent& event) {
  return event.Dragging() && event.LeftIsDown() && control->HasCapture();
}

void StartDrag(wxWindow* window, wxWindow* control, wxPoint* offset) {
  if (!control->HasCapture()) control->CaptureMouse();
  *offset = Pointer::ScreenPosition() - window->GetPosition();
}

wxPoint DragPosition(const wxPoint* offset) { return Pointer::ScreenPosition() - *offset; }

}  // namespace

void RwWindowMove::OnLeftDown(wxWindow* window, wxWindow* control, wxMouseEvent&, wxPoint* offset) {
  StartDrag(window, control, offset);
}

void RwWindowMove::OnMotion(wxWindow* window, wxWindow* control, wxMouseEvent& event, wxPoint* offset) {
  if (DragsWith(control, event)) window->Move(DragPosition(offset), wxSIZE_USE_EXISTING);
}

void RwWindowMove::OnLeftUp(wxWindow*, wxWindow* control, wxMouseEvent&, wxPoint*) { ReleaseCapture(control); }

void RwWindowMove::OnLeftDownOutline(wxWindow* window, wxWindow* control, wxMouseEvent&, wxPoint* offset,
                                     wxPoint* origin) {
  StartDrag(window, control, offset);
  *origin = window->GetPosition();
  ShowOutline(window, *origin);
}

void RwWindowMove::OnMotionOutline(wxWindow*, wxWindow* control, wxMouseEvent& event, wxPoint* offset,
                                   wxPoint* origin) {
  if (!DragsWith(control, event)) return;
  *origin = DragPosition(offset);
  if (theOutline) theOutline->Move(*origin, wxSIZE_USE_EXISTING);
}

void RwWindowMove::OnLeftUpOutline(wxWindow* window, wxWindow* control, wxMouseEvent&, wxPoint* offset,
                                   wxPoint*) {
  if (!control->HasCapture()) return;
  control->ReleaseMouse();
  RemoveOutline();
  window->Freeze();
  window->Move(DragPosition(offset), wxSIZE_USE_EXISTING);
  window->Thaw();
}

void RwWindowMove::OnCaptureLost() { RemoveOutline(); }

void RwWindowMove::ReleaseCapture(wxWindow* control) {
  if (control->HasCapture()) control->ReleaseMouse();
}

void RwWindowMove::DrawDottedRect(wxDC& dc, const wxRect& rect) {
  const int right = rect.x + rect.width;
  const int bottom = rect.y + rect.height;
  for (int x = rect.x; x <= right; x += 2) {
    dc.DrawPoint(x, rect.y);
    dc.DrawPoint(x, bottom);
  }
  for (int y = rect.y; y <= bottom; y += 2) {
    dc.DrawPoint(rect.x, y);
    dc.DrawPoint(right, y);
  }
}

}  // namespace app
