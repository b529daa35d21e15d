// The file operations of the tasks beyond reading (kvtool/kv_file.h): writing
// a file that appears under its name only once it is complete, and copying
// between open files, each write and close checked.
#pragma once

#include <cstddef>
#include <string>

#include "kvtool/kv_file.h"

namespace app {

using kvtool::UniqueFd;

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
