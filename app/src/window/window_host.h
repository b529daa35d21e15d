// What the screens of the main window need of the frame that holds them: the
// counter of the running tasks, which keeps everything a task uses alive
// until it has ended, and one guard around every modal loop, so that a close
// requested while a dialog, a message box, the menu or the update fetch runs
// is acted on only when that loop has returned; and the backups of the
// computer, which the frame keeps for as long as anything may use them.
#pragma once

#include <functional>
#include <vector>

class wxWindow;

namespace app {

class Device;
class TaskCounter;

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The tasks of the window: every scan, thumbnail run and export starts here.
  virtual TaskCounter& Tasks() = 0;
  // Runs `loop` (a ShowModal, a message box, a popup menu, the update fetch)
  // unless the window is closing; a close requested meanwhile is acted on
  // once it returns. False when the loop did not run.
  virtual bool RunModal(const std::function<void()>& loop) = 0;
  // A close was requested: no dialog opens from now on, and a message for the
  // user goes to standard error instead.
  virtual bool Closing() const = 0;
  // The backups of the computer, asked of the reader by the first call (on
  // the GUI thread, which it blocks) and kept by the host for its lifetime;
  // the Devices are the host's. A host that holds none (a test's) gives none.
  virtual std::vector<Device*> Backups() { return {}; }

  // The host that holds `window`: its top-level window, when that is one;
  // NULL otherwise.
  static WindowHost* Of(const wxWindow* window);
};

}  // namespace app
