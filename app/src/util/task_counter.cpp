// TaskCounter: task count, stop request and the joinable task threads.
#include "util/task_counter.h"

#include <wx/debug.h>

#include <algorithm>

namespace app {

TaskCounter::~TaskCounter() {
  // A task still running would otherwise go on to its end before the join
  // returns: a whole scan, or every thumbnail of a large camera roll.
  RequestStop();
  Join();
}

bool TaskCounter::Begin(std::unique_ptr<TaskThread> thread) {
  if (stop_) return false;
  JoinFinished();
  if (!TaskThread::Launch(thread.get())) return false;
  threads_.push_back(std::move(thread));
  ++pending_;
  return true;
}

void TaskCounter::End() {
  wxCHECK_RET(pending_ > 0, "a task ended that was never begun");
  --pending_;
}

void TaskCounter::RequestStop() { stop_ = true; }

void TaskCounter::Join() {
  for (auto& thread : threads_) thread->Wait();
  threads_.clear();
}

void TaskCounter::JoinFinished() {
  auto finished = std::partition(threads_.begin(), threads_.end(),
                                 [](const std::unique_ptr<TaskThread>& thread) { return thread->IsAlive(); });
  for (auto it = finished; it != threads_.end(); ++it) (*it)->Wait();
  threads_.erase(finished, threads_.end());
}

}  // namespace app
