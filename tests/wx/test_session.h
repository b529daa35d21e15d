// The process-wide set-up of a GUI test program, made before GTK starts.
#pragma once

#include <memory>
#include <string>

namespace kit {
class TempDir;
}

namespace wxtest {

// HOME, the XDG folders and the settings that make GTK predictable, and the
// display of the run's Xvfb; the folders go with the object.
class TestSession {
 public:
  TestSession();
  ~TestSession();

  // Empty when ready; otherwise why the tests cannot run.
  const std::string& error() const { return error_; }

 private:
  void UseTemporaryHome();
  void UseRunDisplay();

  std::unique_ptr<kit::TempDir> home_;
  std::string error_;
};

}  // namespace wxtest
