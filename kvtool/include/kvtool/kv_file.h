// Descriptor-based file reads shared by the backup reader and the program:
// one open that never blocks and takes only regular files, one bounded
// whole-file read on top of it, a regular file's size, and the text
// replacement both sides use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvtool {

// Closes the descriptor it holds.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  // Hands the descriptor over to the caller, who closes it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now; false when close reports an error (written data may be lost).
  bool Close();

 private:
  int fd_;
};

// Whether the last component of a path may be a symbolic link.
enum class Links { kFollow, kRefuse };

// The file at a UTF-8 path opened read-only, when it is a regular file. It is
// opened without blocking (a FIFO would block the open for ever) and judged
// on the open descriptor, so nothing can be swapped in between the check and
// the read. With Links::kRefuse a link in its place is not followed.
UniqueFd OpenRegularFile(const char* path, Links links = Links::kFollow);

// Reads what is left of the regular file open at `fd` into `out`, judging
// each read by its count. The room is reserved from the file's size; the
// size is not trusted beyond that. False when a read fails or the file
// holds more than `max_bytes`; then `out` is empty.
bool ReadAll(int fd, uint64_t max_bytes, std::string& out);
// OpenRegularFile, then ReadAll. An empty file reads as "".
bool ReadWholeFile(const char* path, uint64_t max_bytes, std::string& out, Links links = Links::kFollow);
// Up to `count` bytes from the start of the regular file; fewer at its end.
// Empty when it cannot be opened or read.
std::string ReadPrefix(const char* path, size_t count, Links links = Links::kFollow);

// The size in bytes of the regular file at a UTF-8 path; 0 when it is
// missing, empty or not a regular file. With Links::kRefuse a link in its
// place counts as missing (lstat: nothing is opened).
uint64_t RegularFileSize(const char* path, Links links = Links::kFollow);

// `text` with every occurrence of `from` replaced by `to`, searching on
// after each inserted text; an empty `from` leaves the text as it is.
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kvtool
