// Running out of memory on purpose: while an AllocationFailure lives, every
// allocation through operator new of at least `min_size` bytes throws
// std::bad_alloc, as code does when a backup or a picture asks for more than
// there is; on the threads other than the one that made it, or on all. It replaces
// operator new of the whole test program, so it is a library of its own
// (apptestalloc) that only the programs using it link; unarmed, the
// replacement forwards to malloc.
#pragma once

#include <cstddef>

namespace app {

class AllocationFailure {
 public:
  enum class Threads { kOthers, kAll };

  explicit AllocationFailure(size_t min_size, Threads threads = Threads::kOthers);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;

  // How many allocations failed so far.
  int Failed() const;
};

}  // namespace app
