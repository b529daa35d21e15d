// Bounded whole-file reads and the binary property-list probe.
#include "util/utils.h"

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

// Room for what the file's size promises, so that the buffer is not moved
// and touched afresh as it grows; the read itself still goes by its counts.
void ReserveFor(uint64_t fileSize, std::string& out) { out.reserve(static_cast<size_t>(fileSize) + 1); }

}  // namespace

bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& out) {
  out.clear();
  const uint64_t fileSize = KVGetFileSize(path);
  if (fileSize == 0 || fileSize > maxBytes) return false;
  FilePtr file(KVfopen(path, "rb"));
  if (!file) return false;
  ReserveFor(fileSize, out);
  // The size on disk may change or lie, so the file is read until a short
  // count, and never more than one byte past the cap.
  uint64_t total = 0;
  for (;;) {
    const uint64_t left = maxBytes - total;  // total <= maxBytes here
    const size_t wanted = left < kReadChunk ? static_cast<size_t>(left) + 1 : kReadChunk;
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
