// The receiving end of a scan in tests, as the data-kind screen is in the
// program: stores each kind list in the Device and ends the task at the
// scan's final event; and the start of a scan, as the screen starts it.
#pragma once

#include <wx/event.h>

#include <vector>

#include "domain/kind_obj.h"
#include "util/task_counter.h"

namespace app {

class ScanReceiver : public wxEvtHandler {
 public:
  explicit ScanReceiver(Device& device, TaskCounter* tasks = nullptr);

  // The ids of the kind events in arrival order.
  const std::vector<int>& ids() const { return ids_; }
  bool Complete() const { return ids_.size() == Device::kKindCount; }

 private:
  void OnKind(wxThreadEvent& event);

  Device& device_;
  TaskCounter* tasks_;
  std::vector<int> ids_;
};

// Starts the scan of `device` on a task of `tasks`, reporting to `handler`
// and stopping at the counter's stop request; false when it did not start.
bool StartScan(TaskCounter& tasks, Device& device, wxEvtHandler& handler);

}  // namespace app
