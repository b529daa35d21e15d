// A control that shows one picture, with its mask, over a background bitmap
// painted at every erase. It keeps its own copy of the picture; the
// background stays the caller's.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

namespace app {

class MyStaticBitmap : public wxControl {
 public:
  MyStaticBitmap() = default;

  // A default size takes the picture's; an invalid picture measures 0 by 0.
  virtual bool Create(const wxBitmap& bitmap, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                      const wxValidator& validator = wxDefaultValidator);

  // Painted at every erase from now on; the caller keeps it alive. No repaint.
  void SetBackgroundBitmap(wxBitmap* bitmap) { background_ = bitmap; }

  // The background bitmap at (0, 0) without its mask; nothing without one.
  void RenderBackground(wxDC& dc);
  // The picture at (0, 0) with its mask; nothing for an invalid one.
  void Render(wxDC& dc);

 protected:
  wxSize DoGetBestSize() const override;

  virtual void OnPaint(wxPaintEvent& event);
  virtual void OnEraseBackground(wxEraseEvent& event);

 private:
  wxBitmap bitmap_;
  wxBitmap* background_ = nullptr;

  wxDECLARE_DYNAMIC_CLASS(MyStaticBitmap);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
