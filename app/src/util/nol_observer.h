// The observer half of the program's observer pair: the screens observe each
// other through it.
#pragma once

#include <cstdint>

namespace app {

class NolSubject;

class NolObserver {
 public:
  virtual ~NolObserver() = default;
  // `value` is a Device pointer or 0.
  virtual void Update(NolSubject* subject, intptr_t value) = 0;
};

}  // namespace app
