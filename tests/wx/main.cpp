// The main of every GUI test program: the environment first, then the wx
// application and an active event loop, then the tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "failure_hooks.h"
#include "test_session.h"

namespace {

class TestApp : public wxApp {
 public:
  // The command line belongs to GoogleTest.
  bool OnInit() override { return true; }
};

// wxEntryStart with a new application object; wx's own messages (why GTK or
// a module did not start) go to standard error meanwhile.
bool StartWx(int& argc, char** argv) {
  wxApp::SetInstance(new TestApp());
  // wx owns the active target and may replace and delete it meanwhile.
  auto* startLog = new wxLogStderr();
  wxLog* previousLog = wxLog::SetActiveTarget(startLog);
  const bool started = wxEntryStart(argc, argv);
  wxLog::FlushActive();
  if (wxLog::GetActiveTarget() == startLog) delete wxLog::SetActiveTarget(previousLog);
  return started;
}

int RunTests(int argc, char** argv) {
  // Under a heavily loaded run GTK has now and then failed to open a display
  // that had just taken a connection; a second start has always worked.
  bool started = false;
  for (int attempt = 1; attempt <= 3 && !started; ++attempt) {
    started = StartWx(argc, argv);
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
  }
  if (!started) {
    std::fprintf(stderr, "wx test main: wxWidgets could not start (no display?)\n");
    return 1;
  }
  int rc = 1;
  if (wxTheApp->CallOnInit()) {
    auto hooks = std::make_unique<wxtest::FailureHooks>();
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    rc = RUN_ALL_TESTS();
    wxTheApp->ProcessPendingEvents();
    hooks.reset();
    wxTheApp->OnExit();
  }
  wxEntryCleanup();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest lists the tests without a display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  wxtest::TestSession session;
  if (!session.error().empty()) {
    std::fprintf(stderr, "wx test main: %s\n", session.error().c_str());
    return 1;
  }
  return RunTests(argc, argv);
}
