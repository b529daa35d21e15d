// The program's main window as a top-level frame: borderless and shaped,
// closed without a question, yet destroyed only once no task runs; the one
// guard of every modal loop of its screens; and the result of the update
// check shown to the user. MainFrameIDeviceBackup lays it out. GUI thread
// only.
#pragma once

#include <wx/frame.h>

#include "util/task_counter.h"
#include "window/window_host.h"

namespace app {

class MainFrame : public wxFrame, public WindowHost {
 public:
  MainFrame();
  ~MainFrame() override;

  // Create with the id, the title and the default size.
  virtual bool CreateFrame(int id, const wxString& title);
  // The frame without a parent, a caption or borders, shaped, with the
  // minimize and close boxes the taskbar offers; false when it could not be
  // made.
  virtual bool Create(int id, const wxString& title, const wxSize& size);
  // Every close request. Outside a modal loop the close begins at once: the
  // window hides, the running tasks are asked to stop, and the frame is
  // destroyed once none runs. During a modal loop it is recorded and begins
  // when the loop returns. Never asks, never vetoes; a second request does
  // nothing.
  virtual void OnClose(wxCloseEvent& event);

  TaskCounter& Tasks() override;
  bool RunModal(const std::function<void()>& loop) override;
  bool Closing() const override;

 protected:
  // Tells the user the latest version the check found (the event's string,
  // empty when the check failed) against this one's.
  void OnUpdateResult(wxCommandEvent& event);

 private:
  void OnCloseEvent(wxCloseEvent& event);
  void BeginClose();
  void OnIdle(wxIdleEvent& event);
  void DestroyWhenDone();
  // A message box of `message`; on standard error once the window closes.
  void Tell(const wxString& message);
  void OfferNewVersion(const wxString& latest);

  TaskCounter tasks_;
  int modal_depth_ = 0;
  bool close_requested_ = false;  // during a modal loop
  bool closing_ = false;
  bool destroying_ = false;

  wxDECLARE_DYNAMIC_CLASS(MainFrame);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
