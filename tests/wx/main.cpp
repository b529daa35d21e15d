// The main of every GUI test program: the environment first, then the wx
// application and an active event loop, then the tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <cstdio>
#include <memory>

#include "failure_hooks.h"
#include "test_session.h"

namespace {

class TestApp : public wxApp {
 public:
  // The command line belongs to GoogleTest.
  bool OnInit() override { return true; }
};

int RunTests(int argc, char** argv) {
  wxApp::SetInstance(new TestApp());
  if (!wxEntryStart(argc, argv)) {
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
