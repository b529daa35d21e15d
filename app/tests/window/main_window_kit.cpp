// ProgramTest: MainApp's start-up and a user's close around each test.
#include "main_window_kit.h"

#include <wx/app.h>

#include "window/browser.h"
#include "window/main_app.h"
#include "wxtest/wx_test.h"

namespace app {

void AddInfoBackup(kit::BackupRoot& root, const std::string& folder, const std::string& name,
                   const std::string& serial, int64_t lastBackup) {
  kit::InfoPlist info;
  info.deviceName = name;
  info.serialNumber = serial;
  info.lastBackupUnix = lastBackup;
  root.AddBackup(folder).WriteInfo(info);
}

ProgramTest::ProgramTest() {
  Browser::SetLauncher([this](const wxString& url) {
    opened_.push_back(url);
    return true;
  });
}

void ProgramTest::Start() {
  ASSERT_TRUE(MainApp::Start(*wxTheApp));
  frame_ = dynamic_cast<MainFrameIDeviceBackup*>(wxTheApp->GetTopWindow());
  ASSERT_TRUE(frame_);
  ASSERT_TRUE(wxtest::PumpUntil([this] { return frame_->IsShownOnScreen(); }));
  // The list screen asks for the backups on its first idle event.
  wxtest::Pump();
}

void ProgramTest::CloseAndWait() {
  ASSERT_TRUE(frame_);
  frame_->Close();
  EXPECT_TRUE(wxtest::PumpUntil([this] { return FrameGone(); }));
}

void ProgramTest::TearDown() {
  if (frame_) CloseAndWait();
  MainApp::Finish();
  Browser::SetLauncher({});
}

}  // namespace app
