// What the main window's tests share: the program started in-process as its
// OnInit starts it, on backups the test writes first, and put away after each
// test as a user's close puts it away; the browser seam recording what it
// would open; and, from apptest/mouse.h, the pointer seam held where a test
// puts it.
#pragma once

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "kit/backup_kit.h"
#include "window/main_frame_idevice_backup.h"

namespace app {

// A backup folder below `root` whose Info.plist names the device, its serial
// number and its last backup (Unix seconds).
void AddInfoBackup(kit::BackupRoot& root, const std::string& folder, const std::string& name,
                   const std::string& serial, int64_t lastBackup);

class ProgramTest : public testing::Test {
 protected:
  ProgramTest();
  // Closes the window when the test has not, and waits until it is gone.
  void TearDown() override;

  // Starts the program on the backups written so far; the list screen has
  // asked for them when it returns.
  void Start();
  // Sends a close request and waits until the frame is gone.
  void CloseAndWait();

  MainFrameIDeviceBackup* frame() const { return frame_.get(); }
  bool FrameGone() const { return !frame_; }
  const std::vector<wxString>& opened() const { return opened_; }

  // XDG_DATA_HOME points here from the test's start.
  kit::BackupRoot backups_;

 private:
  wxWeakRef<MainFrameIDeviceBackup> frame_;
  std::vector<wxString> opened_;
};

}  // namespace app
