// Counts the program's running tasks and owns their threads, so that closing
// the main window can stop the tasks and wait for them before anything they
// use is freed. GUI thread only, except StopFlag's value, which tasks poll.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "util/task_thread.h"

namespace app {

class TaskCounter {
 public:
  TaskCounter() = default;
  // Requests a stop, then joins whatever still runs.
  ~TaskCounter();
  TaskCounter(const TaskCounter&) = delete;
  TaskCounter& operator=(const TaskCounter&) = delete;

  // Counts one task and launches its thread. False when a stop was requested
  // or the thread could not start: then nothing is counted, the thread is
  // deleted without having run, and the caller frees the task's record.
  bool Begin(std::unique_ptr<TaskThread> thread);
  // Begin with a new thread that runs body(record); when that fails the
  // record is deleted here.
  template <class Record>
  bool Start(Record* record, void (*body)(Record*)) {
    if (Begin(std::make_unique<TaskThread>(record, TaskBody(body)))) return true;
    delete record;
    return false;
  }
  // One task has posted its final event; called by that event's handler.
  void End();

  // Running tasks stop at their next item; no task starts from now on.
  void RequestStop();
  // The flag that RequestStop sets, for the tasks to poll.
  const std::atomic<bool>& StopFlag() const { return stop_; }

  int Pending() const { return pending_; }
  // A stop was requested and every task has posted its final event.
  bool MayDestroy() const { return stop_ && pending_ == 0; }
  // Waits for every thread to return and deletes it; call once MayDestroy holds.
  void Join();

 private:
  // Joins the threads that have already returned, so that they do not pile up.
  void JoinFinished();

  std::atomic<bool> stop_{false};
  int pending_ = 0;
  std::vector<std::unique_ptr<TaskThread>> threads_;
};

}  // namespace app
