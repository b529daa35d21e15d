// Chunked parallel work on std::thread.
#include "mbdb/chunk_runner.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kvib {

namespace {

void RunCaught(const std::function<void(size_t, size_t)>& work, size_t first, size_t last,
               std::exception_ptr& error) {
  try {
    work(first, last);
  } catch (...) {
    error = std::current_exception();
  }
}

}  // namespace

void RunInChunks(size_t count, unsigned workers, const std::function<void(size_t, size_t)>& work) {
  if (workers < 2 || count < 2) {
    work(0, count);
    return;
  }
  std::vector<std::exception_ptr> errors(workers);
  std::vector<std::thread> threads;
  threads.reserve(workers - 1);
  auto bound = [count, workers](unsigned i) { return count * i / workers; };
  for (unsigned i = 1; i < workers; ++i) {
    try {
      threads.emplace_back(RunCaught, std::cref(work), bound(i), bound(i + 1), std::ref(errors[i]));
    } catch (const std::system_error&) {
      RunCaught(work, bound(i), bound(i + 1), errors[i]);
    }
  }
  RunCaught(work, bound(0), bound(1), errors[0]);
  for (auto& thread : threads) thread.join();
  for (const auto& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace kvib
