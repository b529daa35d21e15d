// The tool library's descriptor-based reads and its text replacement.
#include "kvtool/kv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kvtool {
namespace {

constexpr size_t kReadChunk = size_t(256) << 10;

// One read, retried when a signal interrupts it; -1 on an error.
ssize_t ReadSome(int fd, char* data, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// How much the next read asks for: within the room already reserved (one
// byte past the file's size, to see its end), so that a file that keeps its
// size never moves the buffer, and never more than one byte past the cap.
size_t NextReadSize(uint64_t total, uint64_t max_bytes, size_t capacity) {
  const uint64_t left = max_bytes - total;  // total <= max_bytes here
  const uint64_t room = std::min<uint64_t>(capacity > total ? capacity - total : kReadChunk, kReadChunk);
  return static_cast<size_t>(left < room ? left + 1 : room);
}

}  // namespace

UniqueFd::~UniqueFd() { Close(); }

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

bool UniqueFd::Close() {
  if (fd_ < 0) return true;
  // Linux releases the descriptor also when close fails, so it is never retried.
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}

UniqueFd OpenRegularFile(const char* path, Links links) {
  if (path == nullptr) return UniqueFd();
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::kRefuse ? O_NOFOLLOW : 0);
  UniqueFd fd(::open(path, flags));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return UniqueFd();
  return fd;
}

bool ReadAll(int fd, uint64_t max_bytes, std::string& out) {
  out.clear();
  struct stat status {};
  if (::fstat(fd, &status) != 0) return false;
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  const uint64_t size = status.st_size > at && at >= 0 ? uint64_t(status.st_size - at) : 0;
  // What is already above the cap is refused unread.
  if (size > max_bytes) return false;
  out.reserve(static_cast<size_t>(size) + 1);
  uint64_t total = 0;
  for (;;) {
    const size_t wanted = NextReadSize(total, max_bytes, out.capacity());
    out.resize(static_cast<size_t>(total) + wanted);
    const ssize_t got = ReadSome(fd, &out[static_cast<size_t>(total)], wanted);
    if (got < 0) break;
    total += uint64_t(got);
    if (total > max_bytes) break;
    // The size on disk may change or lie: only a count of 0 is the end.
    if (got == 0) {
      out.resize(static_cast<size_t>(total));
      return true;
    }
  }
  out.clear();
  return false;
}

bool ReadWholeFile(const char* path, uint64_t max_bytes, std::string& out, Links links) {
  out.clear();
  UniqueFd fd = OpenRegularFile(path, links);
  return fd && ReadAll(fd.get(), max_bytes, out);
}

std::string ReadPrefix(const char* path, size_t count, Links links) {
  std::string head;
  UniqueFd fd = OpenRegularFile(path, links);
  if (!fd) return head;
  head.resize(count);
  size_t total = 0;
  while (total < count) {
    const ssize_t got = ReadSome(fd.get(), &head[total], count - total);
    if (got < 0) return std::string();
    if (got == 0) break;
    total += size_t(got);
  }
  head.resize(total);
  return head;
}

uint64_t RegularFileSize(const char* path, Links links) {
  struct stat status {};
  if (path == nullptr) return 0;
  const int got = links == Links::kRefuse ? ::lstat(path, &status) : ::stat(path, &status);
  return got == 0 && S_ISREG(status.st_mode) ? static_cast<uint64_t>(status.st_size) : 0;
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // An empty pattern would match for ever at the same place.
  if (from.empty()) return result;
  for (size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
    result.replace(at, from.size(), to);
  }
  return result;
}

}  // namespace kvtool
