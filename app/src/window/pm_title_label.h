// A PmStaticLabel that moves a top-level window when it is dragged, as a
// title bar does. It has no target until SetDragTarget gives it one; until
// then a press does nothing. GUI thread only.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "window/pm_static_label.h"

namespace app {

class PmTitleLabel : public PmStaticLabel {
 public:
  using PmStaticLabel::PmStaticLabel;
  // A label destroyed mid-drag gives the capture back.
  ~PmTitleLabel() override;

  // The window that dragging the label moves; not owned. Null: none.
  void SetDragTarget(wxWindow* target) { drag_target_ = target; }
  wxWindow* GetDragTarget() const { return drag_target_; }

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  wxWindow* drag_target_ = nullptr;
  wxPoint drag_offset_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
