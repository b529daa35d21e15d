// The data-kind screen's benchmark: a wx application on the runner's display
// whose parts register their cases, then the run. A case that a fresh process
// runs first also gives the figures of a cold start ("first_" counters).
#include "kind_screen_bench.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "util/app_util.h"
#include "util/image_util.h"

namespace bench::screen {

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Pump() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (loop->Pending()) loop->Dispatch();
  wxTheApp->ProcessPendingEvents();
  loop->ProcessIdle();
}

void PumpUntil(const std::function<bool()>& done) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (!done()) {
    loop->DispatchTimeout(5);
    wxTheApp->ProcessPendingEvents();
    loop->ProcessIdle();
  }
}

void PaintNow(wxWindow& window) {
  window.Refresh(true);
  window.Update();
}

}  // namespace bench::screen

namespace {

class BenchApp : public wxApp {
 public:
  // The command line belongs to Google Benchmark.
  bool OnInit() override { return true; }
};

int RunCases() {
  app::AppUtil::Init();
  app::ImageUtil::RegisterHandlers();
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  bench::screen::RegisterChatCases();
  bench::screen::RegisterKindCases();
  bench::screen::RegisterMessagesCases();
  bench::screen::RegisterRecordCases();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::screen::ReleaseChatCases();
  // The records' backups go while the reader's service, which the kind
  // cases free with the program, is bound.
  bench::screen::ReleaseRecordCases();
  bench::screen::ReleaseKindCases();
  bench::screen::Pump();  // the windows' deletion
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::fprintf(stderr, "kind_screen_bench: DISPLAY is not set; run it on an X display, such as an Xvfb\n");
    return 1;
  }
  // As the program does: shaped windows and window moves need X11.
  setenv("GDK_BACKEND", "x11", 1);
  wxApp::SetInstance(new BenchApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "kind_screen_bench: wxWidgets could not start on %s\n", display);
    return 1;
  }
  const int rc = RunCases();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return rc;
}
