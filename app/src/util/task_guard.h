// The one frame that catches what a task's work throws. A task owes the GUI
// thread its final event whatever happens on its thread (a bad_alloc from a
// large backup or a hostile picture): an exception that ended the thread
// would leave the task counted for ever, and a closed window waiting on it.
// Each task body runs its work through RunGuarded and, when that fails, posts
// what it still owes as if its work had stopped there.
#pragma once

#include <utility>

namespace app {

// Runs `work`; false when it threw, whatever it threw.
template <class Work>
bool RunGuarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace app
