// The skinned text label: one line of text in a font of the owner's choosing,
// over a piece of the owner's skin picture, so that the text seems to lie on
// the window's background. A label given a drag target moves that top-level
// window when dragged. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/font.h>

namespace app {

class MyStaticText : public wxControl {
 public:
  MyStaticText();
  MyStaticText(wxWindow* parent, int id, const wxString& label, const wxFont& font, wxWindow* dragTarget = nullptr,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
               const wxValidator& validator = wxDefaultValidator);
  ~MyStaticText() override;

  // The label always starts at the extent of its text in `font`, whatever
  // `size` says. `dragTarget`, when given, is the top-level window that
  // dragging the label moves; it is not owned.
  virtual bool Create(wxWindow* parent, int id, const wxString& label, const wxFont& font,
                      wxWindow* dragTarget = nullptr, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                      const wxValidator& validator = wxDefaultValidator);

  // Painted at every erase. Not owned: the owner keeps it alive at least as
  // long as the label. No repaint.
  void SetBackgroundBitmap(const wxBitmap* bitmap);
  // Replaces the text only: no resize, no repaint.
  void SetText(const wxString& text);
  // The label's size to its text's extent; the position stays.
  void FitToText();
  // SetText, FitToText, then a repaint.
  void SetTextAndFit(const wxString& text);
  wxString GetText() const;

  // The background piece at (0, 0), without its mask.
  void RenderBackground(wxDC& dc);
  // The text at (0, 0) in the label's font and the window's foreground
  // colour, over what the background left.
  void Render(wxDC& dc);

 protected:
  // The current size, so that a sizer leaves the label as it is.
  wxSize DoGetBestSize() const override;

  virtual void OnPaint(wxPaintEvent& event);
  virtual void OnEraseBackground(wxEraseEvent& event);

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  wxFont font_;
  wxString label_;
  wxPoint drag_offset_;
  wxWindow* drag_target_ = nullptr;
  const wxBitmap* background_ = nullptr;

  wxDECLARE_DYNAMIC_CLASS(MyStaticText);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
