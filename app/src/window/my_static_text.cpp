// MyStaticText: measuring, the two drawing halves, and the drag through
// RwWindowMove.
#include "window/my_static_text.h"

#include <wx/dcclient.h>

#include "window/rw_window_move.h"
#include "window/text_measure.h"

namespace app {

wxIMPLEMENT_DYNAMIC_CLASS(MyStaticText, wxControl);

wxBEGIN_EVENT_TABLE(MyStaticText, wxControl)
  EVT_PAINT(MyStaticText::OnPaint)
  EVT_ERASE_BACKGROUND(MyStaticText::OnEraseBackground)
  EVT_LEFT_DOWN(MyStaticText::OnLeftDown)
  EVT_LEFT_UP(MyStaticText::OnLeftUp)
  EVT_MOTION(MyStaticText::OnMotion)
  EVT_MOUSE_CAPTURE_LOST(MyStaticText::OnCaptureLost)
wxEND_EVENT_TABLE()

MyStaticText::MyStaticText() = default;

MyStaticText::MyStaticText(wxWindow* parent, int id, const wxString& label, const wxFont& font,
                           wxWindow* dragTarget, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator) {
  MyStaticText::Create(parent, id, label, font, dragTarget, pos, size, style, validator);
}

MyStaticText::~MyStaticText() { RwWindowMove::ReleaseCapture(this); }

bool MyStaticText::Create(wxWindow* parent, int id, const wxString& label, const wxFont& font,
                          wxWindow* dragTarget, const wxPoint& pos, const wxSize&, long style,
                          const wxValidator& validator) {
  label_ = label;
  font_ = font;
  drag_target_ = dragTarget;
  SetBackgroundStyle(wxBG_STYLE_ERASE);
  return wxControl::Create(parent, id, pos, MeasureText(label_, font_), style, validator, wxControlNameStr);
}

void MyStaticText::SetBackgroundBitmap(const wxBitmap* bitmap) { background_ = bitmap; }

void MyStaticText::SetText(const wxString& text) { label_ = text; }

void MyStaticText::FitToText() { SetSize(MeasureText(label_, font_)); }

void MyStaticText::SetTextAndFit(const wxString& text) {
  SetText(text);
  FitToText();
  Refresh(true);
}

wxString MyStaticText::GetText() const { return label_; }

wxSize MyStaticText::DoGetBestSize() const { return GetSize(); }

void MyStaticText::RenderBackground(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void MyStaticText::Render(wxDC& dc) {
  dc.SetFont(font_);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(GetForegroundColour());
  dc.SetTextBackground(*wxWHITE);
  dc.DrawText(label_, 0, 0);
}

void MyStaticText::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void MyStaticText::OnEraseBackground(wxEraseEvent& event) {
  if (event.GetDC() != nullptr) RenderBackground(*event.GetDC());
}

void MyStaticText::OnLeftDown(wxMouseEvent& event) {
  if (drag_target_ != nullptr) RwWindowMove::OnLeftDown(drag_target_, this, event, &drag_offset_);
}

void MyStaticText::OnLeftUp(wxMouseEvent& event) {
  if (drag_target_ != nullptr) RwWindowMove::OnLeftUp(drag_target_, this, event, &drag_offset_);
}

void MyStaticText::OnMotion(wxMouseEvent& event) {
  if (drag_target_ != nullptr) RwWindowMove::OnMotion(drag_target_, this, event, &drag_offset_);
}

void MyStaticText::OnCaptureLost(wxMouseCaptureLostEvent&) { RwWindowMove::OnCaptureLost(); }

}  // namespace app
