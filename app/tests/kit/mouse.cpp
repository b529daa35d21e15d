// SendMouse and ShownFrame.
#include "apptest/mouse.h"

#include <gtest/gtest.h>

#include "wxtest/wx_test.h"

namespace app {

void SendMouse(wxWindow& window, wxEventType type, const wxPoint& pos, bool leftHeld, bool control) {
  wxMouseEvent event(type);
  event.SetEventObject(&window);
  event.SetId(window.GetId());
  event.SetPosition(pos);
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) leftHeld = true;
  if (type == wxEVT_LEFT_UP) leftHeld = false;
  event.SetLeftDown(leftHeld);
  event.SetControlDown(control);
  window.GetEventHandler()->ProcessEvent(event);
}

ShownFrame::ShownFrame(const wxSize& size, const wxPoint& pos)
    : frame_(new wxFrame(nullptr, wxID_ANY, "test", pos, size, wxBORDER_NONE)) {
  frame_->Show();
  wxtest::PumpUntil([this] { return frame_->IsShownOnScreen() && frame_->GetClientSize().x > 0; });
}

ShownFrame::~ShownFrame() {
  frame_->Destroy();
  wxtest::Pump();
}

}  // namespace app
