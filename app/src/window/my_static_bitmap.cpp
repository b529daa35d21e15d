// MyStaticBitmap: a picture on a paint DC over a background on the erase DC.
#include "window/my_static_bitmap.h"

#include <wx/dcclient.h>

#include "util/image_util.h"

namespace app {

wxIMPLEMENT_DYNAMIC_CLASS(MyStaticBitmap, wxControl);

wxBEGIN_EVENT_TABLE(MyStaticBitmap, wxControl)
  EVT_PAINT(MyStaticBitmap::OnPaint)
  EVT_ERASE_BACKGROUND(MyStaticBitmap::OnEraseBackground)
wxEND_EVENT_TABLE()

bool MyStaticBitmap::Create(const wxBitmap& bitmap, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                            long style, const wxValidator& validator) {
  bitmap_ = bitmap;
  if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
  SetBackgroundStyle(wxBG_STYLE_ERASE);
  SetInitialSize(size);
  return true;
}

wxSize MyStaticBitmap::DoGetBestSize() const { return ImageUtil::SizeOf(bitmap_); }

void MyStaticBitmap::RenderBackground(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void MyStaticBitmap::Render(wxDC& dc) {
  if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, 0, 0, true);
}

void MyStaticBitmap::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void MyStaticBitmap::OnEraseBackground(wxEraseEvent& event) {
  if (wxDC* dc = event.GetDC()) RenderBackground(*dc);
}

}  // namespace app
