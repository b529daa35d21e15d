// The file operations of the tasks beyond reading (kvtool/kv_file.h): writing
// a file that appears under a name only once it is complete, and only under a
// name that nothing holds yet, and copying between open files, each write and
// close checked.
#pragma once

#include <cstddef>
#include <string>

#include "kvtool/kv_file.h"

namespace app {

using kvtool::UniqueFd;

// What became of a name offered to a finished file.
enum class Placement {
  kPlaced,  // the file now has the name
  kTaken,   // something else has it; the file waits for another name
  kFailed,
};

// A file written under a hidden temporary name in a folder and given its
// final name by PlaceAs once it is complete, so that the folder never holds a
// partial file under a final name, and never a name that something there
// already had: nothing in the folder is replaced, and a link there is not
// followed. Without a successful PlaceAs the temporary file is removed.
class StagedFile {
 public:
  explicit StagedFile(const std::string& folder);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // The temporary file exists and is open for writing.
  bool ok() const { return static_cast<bool>(fd_); }
  int fd() const { return fd_.get(); }
  bool Write(const char* data, size_t size);
  bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
  // Closes the file, the first time, and gives it `name` in the folder unless
  // something there has that name.
  Placement PlaceAs(const std::string& name);

 private:
  std::string folder_;
  std::string temporary_;
  UniqueFd fd_;
  bool closed_ = false;
  bool failed_ = false;
  bool placed_ = false;
};

// Renames `from` to `to` unless something has the name `to`, deciding that and
// renaming in one step, so that two writers can never take one name.
Placement RenameWithoutReplacing(const std::string& from, const std::string& to);
// The same for file systems that cannot rename without replacing (NFS, many
// FUSE ones): the name is claimed with an exclusive create, which they all
// answer atomically, and `from` is renamed onto that claim.
Placement RenameOntoClaim(const std::string& from, const std::string& to);

// The mode that fopen gives a new file: 0666 less the process's umask.
unsigned NewFileMode();

// Copies the rest of `in` to `out` (at their current offsets), in the kernel
// where the two file systems allow it, else by reading and writing.
bool CopyContents(int in, int out);
// The same by reading and writing only.
bool CopyByReadWrite(int in, int out);

}  // namespace app
