// TaskThread: a joinable wxThread around a task body and its record.
#include "util/task_thread.h"

namespace app {

TaskThread::TaskThread() : wxThread(wxTHREAD_JOINABLE) {}

TaskThread::TaskThread(void* user_data, Callback run, Callback on_start, Callback on_end)
    : wxThread(wxTHREAD_JOINABLE),
      user_data_(user_data),
      run_(std::move(run)),
      on_start_(std::move(on_start)),
      on_end_(std::move(on_end)) {
  if (on_start_) on_start_(user_data_);
}

TaskThread::~TaskThread() {
  if (on_end_) on_end_(user_data_);
}

bool TaskThread::Launch(TaskThread* thread) {
  return thread->Create() == wxTHREAD_NO_ERROR && thread->Run() == wxTHREAD_NO_ERROR;
}

wxThread::ExitCode TaskThread::Entry() {
  if (run_) run_(user_data_);
  return nullptr;
}

// A difference would overflow for operands far apart.
int CompareInts(int* a, int* b) { return (*a > *b) - (*a < *b); }

}  // namespace app
