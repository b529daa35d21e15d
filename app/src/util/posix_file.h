// The file operations of the tasks: opening a backed-up file, reading a whole
// file, writing a file that appears under its name only once it is complete,
// and copying between open files.
#pragma once

#include <cstddef>
#include <string>

namespace app {

// Closes the descriptor it holds.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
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
  // Closes now; false when close reports an error (the data may be lost).
  bool Close();

 private:
  int fd_;
};

// `path` opened for reading when it is a regular file; closed otherwise. A
// FIFO or a device in a backup folder would block the task or never end.
UniqueFd OpenRegularFile(const std::string& path);

// Reads the whole regular file into `bytes`; false when it cannot be opened
// or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// A file written under a hidden temporary name in the folder of its
// destination and renamed onto the destination by Commit, so that the
// destination never holds a partial file and a link placed there is replaced
// rather than followed. Without a successful Commit the temporary file is
// removed.
class StagedFile {
 public:
  explicit StagedFile(const std::string& destination);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // The temporary file exists and is open.
  bool ok() const { return static_cast<bool>(fd_); }
  int fd() const { return fd_.get(); }
  bool Write(const char* data, size_t size);
  bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
  // Closes the file and renames it onto the destination.
  bool Commit();

 private:
  std::string destination_;
  std::string temporary_;
  UniqueFd fd_;
  bool committed_ = false;
};

// The mode that fopen gives a new file: 0666 less the process's umask.
unsigned NewFileMode();

// Copies the rest of `in` to `out` (at their current offsets), in the kernel
// where the two file systems allow it, else by reading and writing.
bool CopyContents(int in, int out);
// The same by reading and writing only.
bool CopyByReadWrite(int in, int out);

}  // namespace app
