// Staged writes and copies on plain POSIX descriptors, each write and close
// checked.
#include "util/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace app {
namespace {

constexpr size_t kReadSize = size_t(256) << 10;
// Well below the most that one call may move (a little under 2 GiB).
constexpr size_t kKernelCopySize = size_t(1) << 30;

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

// Reads `fd` to its end, handing each piece to `sink`, which returns false to
// stop; false when a read or the sink fails.
template <class Sink>
bool ForEachPiece(int fd, Sink sink) {
  std::vector<char> buffer(kReadSize);
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!sink(buffer.data(), size_t(got))) return false;
  }
}

// The umask as the kernel reports it; a negative value when it cannot say.
// Reading it by setting it would change it for every thread for a moment.
long ReadUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "Umask:") == 0) return std::strtol(line.c_str() + 6, nullptr, 8);
  }
  return -1;
}

// Whether a failed kernel copy may still succeed by reading and writing:
// file systems or kernels that cannot copy this pair themselves.
bool KernelCannotCopy(int error) {
  return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

// Whether a rename that was not to replace failed only because the file
// system cannot promise that.
bool CannotRenameWithoutReplacing(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// A new hidden file in `folder`, with the mode fopen would give; `temporary`
// gets its name as soon as it exists. -1 when it cannot be made.
int CreateTemporary(const std::string& folder, std::string& temporary) {
  std::string name = folder + "/.partial-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  temporary = name;
  if (::fchmod(fd, NewFileMode()) == 0) return fd;
  ::close(fd);
  return -1;
}

}  // namespace

unsigned NewFileMode() {
  // Nothing in the program changes its umask, so it is read once.
  static const unsigned mode = [] {
    const long mask = ReadUmask();
    // Without the kernel's word, the file keeps mkstemp's owner-only mode.
    return mask < 0 ? 0600u : 0666u & ~unsigned(mask);
  }();
  return mode;
}

StagedFile::StagedFile(const std::string& folder) : folder_(folder), fd_(CreateTemporary(folder, temporary_)) {}

StagedFile::~StagedFile() {
  if (!placed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

bool StagedFile::Write(const char* data, size_t size) { return ok() && WriteAll(fd_.get(), data, size); }

Placement StagedFile::PlaceAs(const std::string& name) {
  if (temporary_.empty() || failed_ || placed_) return Placement::kFailed;
  if (!closed_) {
    closed_ = true;
    failed_ = !fd_.Close();
    if (failed_) return Placement::kFailed;
  }
  const Placement placement = RenameWithoutReplacing(temporary_, folder_ + "/" + name);
  placed_ = placement == Placement::kPlaced;
  return placement;
}

Placement RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Placement::kPlaced;
  if (errno == EEXIST) return Placement::kTaken;
  return CannotRenameWithoutReplacing(errno) ? RenameOntoClaim(from, to) : Placement::kFailed;
}

Placement RenameOntoClaim(const std::string& from, const std::string& to) {
  // An exclusive create fails on any name that is there, a dangling link too.
  UniqueFd claim(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!claim) return errno == EEXIST ? Placement::kTaken : Placement::kFailed;
  if (claim.Close() && ::rename(from.c_str(), to.c_str()) == 0) return Placement::kPlaced;
  ::unlink(to.c_str());
  return Placement::kFailed;
}

bool CopyByReadWrite(int in, int out) {
  return ForEachPiece(in, [out](const char* data, size_t size) { return WriteAll(out, data, size); });
}

bool CopyContents(int in, int out) {
  for (;;) {
    const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, kKernelCopySize, 0);
    if (copied == 0) return true;
    if (copied > 0) continue;
    if (errno == EINTR) continue;
    // The offsets stand where the kernel stopped, so the fallback goes on from there.
    return KernelCannotCopy(errno) && CopyByReadWrite(in, out);
  }
}

}  // namespace app
