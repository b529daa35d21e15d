// RwRadioButton: its picture and text on the DC, its press through its group.
#include "window/rw_radio_button.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

#include "util/image_util.h"
#include "window/rw_radio_button_group.h"
#include "window/text_measure.h"

namespace app {

wxDEFINE_EVENT(EVT_RADIO_CLICKED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(RwRadioButton, wxControl);

wxBEGIN_EVENT_TABLE(RwRadioButton, wxControl)
  EVT_PAINT(RwRadioButton::OnPaint)
  EVT_LEFT_DOWN(RwRadioButton::OnLeftDown)
wxEND_EVENT_TABLE()

RwRadioButton::RwRadioButton(wxWindow* parent, int id, const wxBitmap& unchecked, const wxBitmap& checked,
                             const wxString& label, const wxPoint& pos, const wxSize& size, long style,
                             const wxValidator& validator) {
  Create(parent, id, unchecked, checked, label, pos, size, style, validator);
}

bool RwRadioButton::Create(wxWindow* parent, int id, const wxBitmap& unchecked, const wxBitmap& checked,
                           const wxString& label, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator) {
  SetBackgroundStyle(wxBG_STYLE_ERASE);
  if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
  unchecked_bitmap_ = unchecked;
  checked_bitmap_ = checked;
  label_ = label;
  checked_ = false;
  index_ = -1;
  text_colour_ = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  FitSize();
  return true;
}

void RwRadioButton::SetValue(bool value) {
  checked_ = value;
  if (group_ != nullptr) {
    group_->Select(index_);
  } else {
    // Alone, the button is its own group of one.
    Refresh();
  }
}

void RwRadioButton::SetBackgroundBitmap(const wxBitmap& bitmap) {
  background_ = bitmap;
  // A second background must not draw twice at every erase.
  if (erase_bound_) return;
  Bind(wxEVT_ERASE_BACKGROUND, &RwRadioButton::OnEraseBackground, this);
  erase_bound_ = true;
}

wxSize RwRadioButton::GetTextSize() const {
  if (label_.empty()) return wxSize(0, 0);
  return MeasureText(label_, GetFont());
}

void RwRadioButton::SetTextFont(const wxFont& font) {
  SetFont(font);
  FitSize();
}

const wxBitmap* RwRadioButton::GetStateBitmap() const { return checked_ ? &checked_bitmap_ : &unchecked_bitmap_; }

void RwRadioButton::RenderBackground(wxDC& dc) {
  if (background_.IsOk()) dc.DrawBitmap(background_, 0, 0, true);
}

void RwRadioButton::Render(wxDC& dc) {
  const wxBitmap* mark = GetStateBitmap();
  const wxSize size = mark != nullptr ? ImageUtil::SizeOf(*mark) : wxSize(0, 0);
  if (size.x > 0) dc.DrawBitmap(*mark, 0, (GetClientSize().y - size.y) / 2, true);
  RenderText(dc, size.x + spacing_);
}

void RwRadioButton::RenderText(wxDC& dc, int x) {
  if (label_.empty()) return;
  const wxSize text = GetTextSize();
  dc.SetFont(GetFont());
  dc.SetTextForeground(text_colour_);
  dc.SetBackgroundMode(wxTRANSPARENT);
  dc.DrawText(label_, x, (GetClientSize().y - text.y) / 2);
}

void RwRadioButton::FitSize() { FitBeside(ImageUtil::SizeOf(unchecked_bitmap_)); }

void RwRadioButton::FitBeside(const wxSize& mark) {
  const wxSize text = GetTextSize();
  SetSize(mark.x + spacing_ + text.x, std::max(text.y, mark.y));
}

void RwRadioButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void RwRadioButton::OnEraseBackground(wxEraseEvent& event) {
  if (wxDC* dc = event.GetDC()) RenderBackground(*dc);
}

void RwRadioButton::OnLeftDown(wxMouseEvent&) {
  if (checked_) return;
  if (group_ != nullptr) {
    group_->Select(index_);
  } else {
    checked_ = true;
    Refresh();
  }
  QueueEvent(new wxCommandEvent(EVT_RADIO_CLICKED, GetId()));
}

}  // namespace app
