// PmTitleLabel: its mouse handlers hand the drag to RwWindowMove.
#include "window/pm_title_label.h"

#include "window/rw_window_move.h"

namespace app {

wxBEGIN_EVENT_TABLE(PmTitleLabel, PmStaticLabel)
  EVT_LEFT_DOWN(PmTitleLabel::OnLeftDown)
  EVT_LEFT_UP(PmTitleLabel::OnLeftUp)
  EVT_MOTION(PmTitleLabel::OnMotion)
  EVT_MOUSE_CAPTURE_LOST(PmTitleLabel::OnCaptureLost)
wxEND_EVENT_TABLE()

PmTitleLabel::~PmTitleLabel() { RwWindowMove::ReleaseCapture(this); }

void PmTitleLabel::OnLeftDown(wxMouseEvent& event) {
  if (drag_target_ != nullptr) RwWindowMove::OnLeftDown(drag_target_, this, event, &drag_offset_);
}

// Gives back a capture held, also when the target went away mid-drag.
void PmTitleLabel::OnLeftUp(wxMouseEvent& event) { RwWindowMove::OnLeftUp(drag_target_, this, event, &drag_offset_); }

void PmTitleLabel::OnMotion(wxMouseEvent& event) {
  if (drag_target_ != nullptr) RwWindowMove::OnMotion(drag_target_, this, event, &drag_offset_);
}

void PmTitleLabel::OnCaptureLost(wxMouseCaptureLostEvent&) { RwWindowMove::OnCaptureLost(); }

}  // namespace app
