// NolSubject: the attach-ordered list of observers and its notification.
#include "util/nol_subject.h"

#include <algorithm>

namespace app {

void NolSubject::Attach(NolObserver* observer) { observers_.push_back(observer); }

void NolSubject::Detach(NolObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void NolSubject::Notify(intptr_t value) {
  // A copy: an observer may attach or detach observers while it is told.
  const std::vector<NolObserver*> observers = observers_;
  for (NolObserver* observer : observers) observer->Update(this, value);
}

}  // namespace app
