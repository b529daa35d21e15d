// A panel that paints one bitmap that it owns, with its mask, at its top
// left corner. It erases as any panel does.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <memory>

namespace app {

class TgPieceWindow : public wxPanel {
 public:
  TgPieceWindow() = default;
  // Takes ownership of `bitmap` (which may be null) once the panel exists.
  TgPieceWindow(wxWindow* parent, wxBitmap* bitmap, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxPanelNameStr);

  // When the panel cannot be made, the bitmap stays the caller's.
  bool Create(wxWindow* parent, wxBitmap* bitmap, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
              const wxString& name = wxPanelNameStr);

  wxBitmap* GetBitmap() const { return bitmap_.get(); }
  // Takes ownership of `bitmap` and frees the one it replaces. No repaint.
  void SetBitmap(wxBitmap* bitmap);

  // The bitmap at (0, 0) with its mask; nothing without one.
  void Render(wxDC& dc);
  // The same drawing on an erase event's DC; not connected, so the panel
  // keeps its own erase.
  void OnEraseBackground(wxEraseEvent& event);

 private:
  void OnPaint(wxPaintEvent& event);

  std::unique_ptr<wxBitmap> bitmap_;

  wxDECLARE_DYNAMIC_CLASS(TgPieceWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
