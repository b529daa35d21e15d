// A stand-in for the main frame around the data-kind screen, for the screen's
// tests and benchmark until the frame itself holds the screen. It holds the
// screen as the frame does: a panel over the frame, the screen at the
// layout's "/face/kindwindow" rectangle with its piece of "image/base/bg2.png",
// the task counter, and the Devices of the backups the reader finds. A close
// request hides the frame and stops the tasks; the frame destroys itself once
// every task has ended, joining their threads before its children and the
// Devices go. GUI thread only.
#pragma once

#include <wx/frame.h>

#include <functional>

#include "domain/domain_ib.h"
#include "util/nol_observer.h"
#include "util/task_counter.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/window_host.h"

namespace app {

class KindScreenHost : public wxFrame, public WindowHost, public NolObserver {
 public:
  // The frame, not shown yet, with the screen hidden in it and the Devices
  // of DomainIB::ListBackups (the service must be bound).
  KindScreenHost();
  ~KindScreenHost() override;

  RwRecoveryKindWindow& screen() const { return *screen_; }
  DeviceList& devices() { return devices_; }
  // The first Device whose name is `name`; NULL for none.
  Device* DeviceNamed(const wxString& name) const;

  // What the backup list does when the user chooses a backup: it hands the
  // Device to the kind screen, which shows itself.
  void Choose(Device& device);
  // How often the kind screen has handed control back (Back).
  int backs() const { return backs_; }

  // The title bar's close button.
  void RequestClose();

  TaskCounter& Tasks() override { return tasks_; }
  bool RunModal(const std::function<void()>& loop) override;
  bool Closing() const override { return close_requested_; }

  // Back on the kind screen.
  void Update(NolSubject* from, intptr_t value) override;

 private:
  void Close();
  void OnIdle(wxIdleEvent& event);

  TaskCounter tasks_;
  DeviceList devices_;
  RwRecoveryKindWindow* screen_ = nullptr;
  int backs_ = 0;
  int modal_depth_ = 0;
  bool close_requested_ = false;
  bool closed_ = false;  // hidden and stopping; destroyed once the tasks have ended
};

}  // namespace app
