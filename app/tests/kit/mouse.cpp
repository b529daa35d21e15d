// ShownFrame.
#include "apptest/mouse.h"

#include <gtest/gtest.h>

#include "wxtest/wx_test.h"

namespace app {

ShownFrame::ShownFrame(const wxSize& size, const wxPoint& pos)
    : frame_(new wxFrame(nullptr, wxID_ANY, "test", pos, size, wxBORDER_NONE)) {
  // A frame stretches a lone child over itself; the controls keep their sizes.
  frame_->Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
  frame_->Show();
  wxtest::PumpUntil([this] { return frame_->IsShownOnScreen() && frame_->GetClientSize().x > 0; });
}

ShownFrame::~ShownFrame() {
  frame_->Destroy();
  wxtest::Pump();
}

}  // namespace app
