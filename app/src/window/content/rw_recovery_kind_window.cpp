// RwRecoveryKindWindow: its background and the backup it is shown on.
#include "window/content/rw_recovery_kind_window.h"

#include <wx/dcclient.h>

namespace app {

wxIMPLEMENT_DYNAMIC_CLASS(RwRecoveryKindWindow, wxControl);

wxBEGIN_EVENT_TABLE(RwRecoveryKindWindow, wxControl)
  EVT_PAINT(RwRecoveryKindWindow::OnPaint)
wxEND_EVENT_TABLE()

RwRecoveryKindWindow::RwRecoveryKindWindow() = default;

RwRecoveryKindWindow::~RwRecoveryKindWindow() { delete background_; }

bool RwRecoveryKindWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                  const wxSize& size, long, const wxValidator& validator) {
  background_ = background;
  return wxControl::Create(parent, id, pos, size, wxBORDER_NONE, validator, wxControlNameStr);
}

void RwRecoveryKindWindow::Update(NolSubject*, intptr_t) { Show(true); }

void RwRecoveryKindWindow::Render(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void RwRecoveryKindWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

}  // namespace app
