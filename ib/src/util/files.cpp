// Bounded whole-file reads and the binary property-list probe.
#include "util/utils.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "kvtool/kv_tool.h"

namespace kvib {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

constexpr size_t kReadChunk = 64 * 1024;

// Opening a FIFO or device for reading can block for ever, so only regular
// files are opened; their size is still not trusted for the read itself.
bool IsNonEmptyRegularFile(const char* path) { return KVGetFileSize(path) != 0; }

// How much the next read asks for, never more than one byte past the cap.
// Within the room reserved for the file's size (one byte more, to see its
// end), so that a file that keeps its size never moves the buffer.
size_t NextReadSize(uint64_t total, uint64_t maxBytes, size_t capacity) {
  const uint64_t left = maxBytes - total;  // total <= maxBytes here
  const uint64_t room = std::min<uint64_t>(capacity > total ? capacity - total : kReadChunk, kReadChunk);
  return static_cast<size_t>(left < room ? left + 1 : room);
}

}  // namespace

bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& out) {
  out.clear();
  const uint64_t fileSize = KVGetFileSize(path);
  if (fileSize == 0 || fileSize > maxBytes) return false;
  FilePtr file(KVfopen(path, "rb"));
  if (!file) return false;
  out.reserve(static_cast<size_t>(fileSize) + 1);
  // The size on disk may change or lie, so the file is read until a short
  // count.
  uint64_t total = 0;
  for (;;) {
    const size_t wanted = NextReadSize(total, maxBytes, out.capacity());
    out.resize(static_cast<size_t>(total) + wanted);
    const size_t got = fread(&out[static_cast<size_t>(total)], 1, wanted, file.get());
    total += got;
    if (got < wanted || total > maxBytes) break;
  }
  const bool ok = !ferror(file.get()) && total > 0 && total <= maxBytes;
  out.resize(ok ? static_cast<size_t>(total) : 0);
  return ok;
}

int IsBinaryPlist(const char* path) {
  if (!IsNonEmptyRegularFile(path)) return 0;
  FilePtr file(KVfopen(path, "rb"));
  if (!file) return 0;
  char head[8];
  const size_t got = fread(head, 1, sizeof head, file.get());
  return IsBinaryPlistData(head, got) ? 1 : 0;
}

}  // namespace kvib
