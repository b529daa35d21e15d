// Runs work over index ranges on a few threads, joined before returning.
#pragma once

#include <cstddef>
#include <functional>

namespace kvib {

// Splits [0, count) into `workers` contiguous ranges and calls work(first,
// last) for each, the first range on the calling thread. A range whose thread
// cannot start runs on the calling thread. Every thread is joined before this
// returns; the first exception of any range is then rethrown.
void RunInChunks(size_t count, unsigned workers, const std::function<void(size_t, size_t)>& work);

}  // namespace kvib
