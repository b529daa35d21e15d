// The thread that runs one long task of the program (scan, thumbnails,
// export). Threads are joinable: TaskCounter owns and joins them.
#pragma once

#include <wx/thread.h>

#include <functional>

namespace app {

class TaskThread : public wxThread {
 public:
  // Every callback gets the thread's task record.
  using Callback = std::function<void(void*)>;

  TaskThread();
  // Runs `on_start` at once, on the creating thread, when given.
  TaskThread(void* user_data, Callback run, Callback on_start = {}, Callback on_end = {});
  // Runs `on_end`, when given.
  ~TaskThread() override;

  void SetRun(Callback run) { run_ = std::move(run); }
  void SetOnStart(Callback on_start) { on_start_ = std::move(on_start); }
  void SetOnEnd(Callback on_end) { on_end_ = std::move(on_end); }

  // Creates the thread with the default stack size and runs it; false when
  // either step fails, and then the thread never runs.
  static bool Launch(TaskThread* thread);

 protected:
  ExitCode Entry() override;

 private:
  void* user_data_ = nullptr;
  Callback run_;
  Callback on_start_;
  Callback on_end_;
};

// A callback that hands the record to `body` as the type the body expects.
template <class Record>
TaskThread::Callback TaskBody(void (*body)(Record*)) {
  return [body](void* record) { body(static_cast<Record*>(record)); };
}

// Sort order of two ints for wxArrayInt::Sort: negative, 0 or positive.
int CompareInts(int* a, int* b);

}  // namespace app
