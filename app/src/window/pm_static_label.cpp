// PmStaticLabel: measured with the control set's text measurer, its
// background cut out of the parent's picture and clipped to it.
#include "window/pm_static_label.h"

#include <wx/dcclient.h>

#include "util/image_util.h"
#include "window/text_measure.h"

namespace app {

wxIMPLEMENT_DYNAMIC_CLASS(PmStaticLabel, wxControl);

wxBEGIN_EVENT_TABLE(PmStaticLabel, wxControl)
  EVT_PAINT(PmStaticLabel::OnPaint)
  EVT_ERASE_BACKGROUND(PmStaticLabel::OnEraseBackground)
wxEND_EVENT_TABLE()

PmStaticLabel::PmStaticLabel(wxBitmap* background, const wxString& label, wxWindow* parent, int id,
                             const wxPoint& pos, const wxFont& font, const wxColour& colour)
    : background_(background), label_(label), font_(font), colour_(colour) {
  Create(parent, id, pos);
}

bool PmStaticLabel::Create(wxWindow* parent, int id, const wxPoint& pos) {
  return wxControl::Create(parent, id, pos, MeasureText(label_, font_), wxBORDER_NONE, wxDefaultValidator,
                           wxControlNameStr);
}

void PmStaticLabel::SetText(const wxString& label) {
  label_ = label;
  FitToText();
}

void PmStaticLabel::SetTextFont(const wxFont& font) {
  font_ = font;
  FitToText();
}

void PmStaticLabel::FitToText() {
  SetSize(MeasureText(label_, font_));
  Refresh();
  Update();
}

wxSize PmStaticLabel::DoGetBestSize() const { return MeasureText(label_, font_); }

void PmStaticLabel::RenderBackground(wxDC& dc) {
  if (background_ == nullptr) return;
  const wxRect place = GetRect();
  // A label may reach past any edge of the picture; only the overlap is cut.
  const wxRect inside = place.Intersect(wxRect(ImageUtil::SizeOf(*background_)));
  if (inside.IsEmpty()) return;
  const wxBitmap piece = ImageUtil::GetSubBitmap(*background_, inside.x, inside.y, inside.width, inside.height);
  if (piece.IsOk()) dc.DrawBitmap(piece, inside.x - place.x, inside.y - place.y, false);
}

void PmStaticLabel::Render(wxDC& dc) {
  dc.SetFont(font_.IsOk() ? font_ : *wxNORMAL_FONT);
  // A label made without a colour uses the window's text colour.
  dc.SetTextForeground(colour_.IsOk() ? colour_ : GetForegroundColour());
  dc.SetBackgroundMode(wxTRANSPARENT);
  dc.DrawText(label_, 0, 0);
}

void PmStaticLabel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void PmStaticLabel::OnEraseBackground(wxEraseEvent& event) {
  if (wxDC* dc = event.GetDC()) RenderBackground(*dc);
}

}  // namespace app
