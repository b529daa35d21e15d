// The subject half of the program's observer pair. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "util/nol_observer.h"

namespace app {

class NolSubject {
 public:
  virtual ~NolSubject() = default;

  // Appends `observer` (not owned), also when it is attached already.
  void Attach(NolObserver* observer);
  // Removes every entry of `observer`.
  void Detach(NolObserver* observer);
  // Calls each entry's Update with `value`, first attached first: the
  // entries as they stood when Notify began, whatever an Update attaches or
  // detaches meanwhile.
  virtual void Notify(intptr_t value);

 private:
  std::vector<NolObserver*> observers_;
};

}  // namespace app
