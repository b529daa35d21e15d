// Event processing for tests: what the main loop would do, until a condition
// holds, without fixed sleeps.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include "wxtest/wx_test.h"

namespace wxtest {
namespace {

// The longest single wait; a queued event or a window message ends it early.
constexpr unsigned long kSliceMs = 10;

}  // namespace

void Pump() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop == nullptr) {
    ADD_FAILURE() << "no active event loop: the test does not run under the wx test main";
    return;
  }
  while (loop->Pending()) loop->Dispatch();
  wxTheApp->ProcessPendingEvents();
  loop->ProcessIdle();
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "condition still false after " << timeout.count() << " ms";
      return false;
    }
    wxEventLoopBase::GetActive()->DispatchTimeout(kSliceMs);
  }
}

}  // namespace wxtest
