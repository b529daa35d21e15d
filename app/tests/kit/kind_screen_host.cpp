// KindScreenHost: the frame's hold on the kind screen, its modal guard and
// its close that waits for the tasks.
#include "apptest/kind_screen_host.h"

#include <wx/panel.h>

#include "domain/face_lookup.h"
#include "util/image_util.h"

namespace app {

// Builds a frame around the kind screen and takes it down in step with the background tasks. A
// close request takes effect at once or, inside a modal loop, when the outermost RunModal returns.
// Close then hides the frame and asks the tasks to stop, and idle events check until it may be
// destroyed.
KindScreenHost::KindScreenHost() : wxFrame(nullptr, wxID_ANY, "backupbrowser", wxPoint(0, 0), wxDefaultSize,
                                           wxBORDER_NONE) {
  const wxBitmap bg = ImageUtil::GetSkinBitmap("image/base/bg.png", wxBITMAP_TYPE_PNG);
  const wxRect face = FaceLookup::Rect("/face/kindwindow");
  // GetRight is the last column inside the rectangle, hence the 1: x 10 and width 100 give 109, so
  // a width of 110.
  const wxSize size = bg.IsOk() ? ImageUtil::SizeOf(bg) : wxSize(face.GetRight() + 1, face.GetBottom() + 1);
  SetClientSize(size);
  auto* panel = new wxPanel(this, wxID_ANY, wxPoint(0, 0), size, wxBORDER_NONE);
  const wxBitmap bg2 = ImageUtil::GetSkinBitmap("image/base/bg2.png", wxBITMAP_TYPE_PNG);
  screen_ = new RwRecoveryKindWindow();
  screen_->Create(ImageUtil::CreateSubBitmap(bg2, face.x, face.y, face.width, face.height).release(), panel, 1,
                  face.GetPosition(), face.GetSize(), wxBORDER_SUNKEN, wxDefaultValidator);
  screen_->Hide();
  screen_->Attach(this);
  devices_ = DomainIB::ListBackups();
  Bind(wxEVT_IDLE, &KindScreenHost::OnIdle, this);
}

KindScreenHost::~KindScreenHost() {
  tasks_.Join();
  // Left to the base class, the children would go only after devices_ and tasks_, which the screen
  // was given to use.
  DestroyChildren();
  DomainIB::ReleaseBackups(devices_);
}

Device* KindScreenHost::DeviceNamed(const wxString& name) const {
  for (const auto& device : devices_) {
    if (device->name == name) return device.get();
  }
  return nullptr;
}

void KindScreenHost::Choose(Device& device) { screen_->Update(nullptr, reinterpret_cast<intptr_t>(&device)); }

void KindScreenHost::Update(NolSubject*, intptr_t) { ++backs_; }

void KindScreenHost::RequestClose() {
  close_requested_ = true;
  if (modal_depth_ == 0) Close();
}

bool KindScreenHost::RunModal(const std::function<void()>& loop) {
  // Once a close is requested no new loop starts, and false tells the caller that it did not run.
  if (close_requested_) return false;
  ++modal_depth_;
  loop();
  --modal_depth_;
  // With two nested loops, the inner return leaves the depth at 1 and the close waits for the
  // outer one.
  if (modal_depth_ == 0 && close_requested_) Close();
  return true;
}

void KindScreenHost::Close() {
  if (closed_) return;
  closed_ = true;
  Hide();
  tasks_.RequestStop();
}

void KindScreenHost::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // Destroy only queues the deletion of a frame, so further idle events can arrive before it is
  // gone.
  if (!closed_ || !tasks_.MayDestroy() || IsBeingDeleted()) return;
  tasks_.Join();
  Destroy();
}

}  // namespace app
