// PmHyperlinkCtrl: fitting, the two drawing halves, the launch and the cursor.
#include "window/pm_hyperlink_ctrl.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>

#include <utility>

#include "window/browser.h"
#include "window/text_measure.h"

namespace app {

wxIMPLEMENT_DYNAMIC_CLASS(PmHyperlinkCtrl, wxControl);

wxBEGIN_EVENT_TABLE(PmHyperlinkCtrl, wxControl)
  EVT_PAINT(PmHyperlinkCtrl::OnPaint)
  EVT_LEFT_DOWN(PmHyperlinkCtrl::OnLeftDown)
  EVT_LEAVE_WINDOW(PmHyperlinkCtrl::OnLeaveWindow)
  EVT_ENTER_WINDOW(PmHyperlinkCtrl::OnEnterWindow)
wxEND_EVENT_TABLE()

PmHyperlinkCtrl::PmHyperlinkCtrl() = default;

PmHyperlinkCtrl::~PmHyperlinkCtrl() = default;

bool PmHyperlinkCtrl::Create(wxWindow* parent, int id, const wxString& label, const wxString& url,
                             const wxPoint& pos) {
  if (!wxControl::Create(parent, id, pos, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, wxControlNameStr)) {
    return false;
  }
  label_ = label;
  url_ = url;
  SetForegroundColour(*wxBLUE);
  wxFont font = GetFont();
  font.SetUnderlined(true);
  SetFont(font);
  Bind(wxEVT_ERASE_BACKGROUND, &PmHyperlinkCtrl::OnEraseBackground, this);
  return true;
}

void PmHyperlinkCtrl::SetBackgroundBitmap(std::unique_ptr<wxBitmap> bitmap) { background_ = std::move(bitmap); }

bool PmHyperlinkCtrl::SetFont(const wxFont& font) {
  const bool changed = wxControl::SetFont(font);
  FitToText();
  return changed;
}

void PmHyperlinkCtrl::FitToText() { SetSize(MeasureText(label_, GetFont())); }

void PmHyperlinkCtrl::RenderBackground(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void PmHyperlinkCtrl::Render(wxDC& dc) {
  dc.SetFont(GetFont());
  dc.SetTextForeground(GetForegroundColour());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(label_, 0, 0);
}

void PmHyperlinkCtrl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void PmHyperlinkCtrl::OnEraseBackground(wxEraseEvent& event) {
  if (event.GetDC() != nullptr) RenderBackground(*event.GetDC());
}

// At the press; the release does nothing.
void PmHyperlinkCtrl::OnLeftDown(wxMouseEvent&) { Browser::Open(url_); }

void PmHyperlinkCtrl::OnEnterWindow(wxMouseEvent&) { SetCursor(wxCursor(wxCURSOR_HAND)); }

void PmHyperlinkCtrl::OnLeaveWindow(wxMouseEvent&) { SetCursor(wxNullCursor); }

}  // namespace app
