// ScanReceiver: kind events into the Device's slots; StartScan.
#include "apptest/scan_receiver.h"

#include <gtest/gtest.h>

#include "domain/domain_ib.h"
#include "util/task_events.h"

namespace app {

ScanReceiver::ScanReceiver(Device& device, TaskCounter* tasks) : device_(device), tasks_(tasks) {
  Bind(wxEVT_THREAD, &ScanReceiver::OnKind, this);
}

void ScanReceiver::OnKind(wxThreadEvent& event) {
  const int id = event.GetId();
  ids_.push_back(id);
  ASSERT_TRUE(id >= 0 && id < int(Device::kKindCount)) << "not a kind event: " << id;
  EXPECT_EQ(device_.kind_lists[id], nullptr) << "kind " << id << " arrived twice";
  device_.kind_lists[id].reset(KindListOf(event));
  EXPECT_NE(device_.kind_lists[id], nullptr) << "kind " << id << " without a list";
  if (tasks_ != nullptr && id == int(DomainIB::kScanOrder.back())) tasks_->End();
}

bool StartScan(TaskCounter& tasks, Device& device, wxEvtHandler& handler) {
  auto* record = new TaskRecord();
  record->device = &device;
  record->handler = &handler;
  record->stop = &tasks.StopFlag();
  return tasks.Start(record, &DomainIB::RunScan);
}

}  // namespace app
