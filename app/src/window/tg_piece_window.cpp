// TgPieceWindow: an owned bitmap painted on a paint DC.
#include "window/tg_piece_window.h"

#include <wx/dcclient.h>

namespace app {

// Shows one owned bitmap on a panel. Both constructor and Create make the native panel first and
// only then hand the bitmap to SetBitmap, so a failed creation leaves ownership untouched.
// Painting goes through Render, which skips a null or invalid bitmap.
wxIMPLEMENT_DYNAMIC_CLASS(TgPieceWindow, wxPanel);

wxBEGIN_EVENT_TABLE(TgPieceWindow, wxPanel)
  EVT_PAINT(TgPieceWindow::OnPaint)
wxEND_EVENT_TABLE()

TgPieceWindow::TgPieceWindow(wxWindow* parent, wxBitmap* bitmap, int id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name) {
  Create(parent, bitmap, id, pos, size, style, name);
}

bool TgPieceWindow::Create(wxWindow* parent, wxBitmap* bitmap, int id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name) {
  if (!wxPanel::Create(parent, id, pos, size, style, name)) return false;
  SetBitmap(bitmap);
  return true;
}

void TgPieceWindow::SetBitmap(wxBitmap* bitmap) {
  // Handing back the bitmap it holds must not free it.
  if (bitmap != bitmap_.get()) bitmap_.reset(bitmap);
}

void TgPieceWindow::Render(wxDC& dc) {
  if (bitmap_ != nullptr && bitmap_->IsOk()) dc.DrawBitmap(*bitmap_, 0, 0, true);
}

void TgPieceWindow::OnEraseBackground(wxEraseEvent& event) {
  if (wxDC* dc = event.GetDC()) Render(*dc);
}

void TgPieceWindow::OnPaint(wxPaintEvent&) {
  // A paint handler must construct a wxPaintDC even when Render then draws nothing, since on some
  // platforms the area otherwise stays invalid and paint events keep coming.
  wxPaintDC dc(this);
  Render(dc);
}

}  // namespace app
