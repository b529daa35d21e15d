// AllocationFailure and the replaceable operator new and delete it works
// through; the arrays and the sized forms go through the same two functions.
#include "apptest/allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace app {
namespace {

// Makes large allocations fail on demand for the whole program. The operators below all end in
// Allocate or free, and Allocate compares each request with the threshold, the spared thread and
// nothing else. An AllocationFailure keeps no state of its own: it sets these globals, so a second
// one made while the first lives takes over its settings, and the end of either disarms both.
std::atomic<size_t> failFrom{0};  // 0: nothing fails
std::atomic<std::thread::id> sparedThread{};  // no thread's id: none is spared
std::atomic<int> failures{0};

void* Allocate(size_t size) {
  const size_t from = failFrom.load(std::memory_order_relaxed);
  if (from != 0 && size >= from && std::this_thread::get_id() != sparedThread.load()) {
    ++failures;
    throw std::bad_alloc();
  }
  // malloc may return null for zero bytes, which would pass for exhausted memory, so such a
  // request takes one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

AllocationFailure::AllocationFailure(size_t min_size, Threads threads) {
  failures = 0;
  sparedThread = threads == Threads::kOthers ? std::this_thread::get_id() : std::thread::id();
  // Zero would mean disarmed, so it becomes 1, which fails every request but an empty one.
  failFrom = min_size == 0 ? 1 : min_size;
}

AllocationFailure::~AllocationFailure() { failFrom = 0; }

int AllocationFailure::Failed() const { return failures; }

}  // namespace app

void* operator new(size_t size) { return app::Allocate(size); }
void* operator new[](size_t size) { return app::Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  // The function is noexcept, so an escaping bad_alloc would end the program; the failure is still
  // counted.
  try {
    return app::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
