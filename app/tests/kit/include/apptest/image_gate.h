// Holding a thumbnail task at a known photo: while an ImageGate lives, its
// image handler, asked before every other, makes the task wait inside any
// picture file that begins with "GATE" until the test opens the gate. Such a
// file decodes as no picture. GUI thread, except what the task calls.
#pragma once

#include <wx/image.h>

#include <condition_variable>
#include <mutex>

namespace app {

class ImageGate {
 public:
  // The contents of a file that holds the task.
  static constexpr const char* kContents = "GATE";

  ImageGate();
  // Opens the gate and removes the handler: every task that may read a gate
  // file must have ended first (joined).
  ~ImageGate();
  ImageGate(const ImageGate&) = delete;
  ImageGate& operator=(const ImageGate&) = delete;

  // True once a task waits at the gate; false after 20 seconds without.
  bool WaitEntered();
  void Open();

 private:
  class Handler;

  // Called by the handler on the task's thread.
  void Enter();

  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

}  // namespace app
