// The names under which one export puts its files into the output folder:
// media names taken from the backup, made safe to stand there, and the
// numbered forms that keep every file apart from what the folder holds.
#pragma once

#include <string>
#include <unordered_map>

#include "util/posix_file.h"

namespace app {

// The longest file name that Linux file systems take, in bytes.
constexpr size_t kMaxFileName = 255;

// The text after the last '/' or '\' of `name`, without the bytes 0x00 to
// 0x1F and 0x7F; empty when that leaves "", "." or "..".
std::string SafeBaseName(const std::string& name);

// The name for a copy of a media file whose record calls it `name` and whose
// backed-up copy lies at `source`, whose last part serves when `name` gives no
// safe name; empty when neither gives one.
std::string MediaFileName(const std::string& name, const std::string& source);

// `name` with `suffix` put before its extension (from the last '.' that is
// not its first character), cut so that the whole holds at most
// kMaxFileName bytes: the extension is kept and no UTF-8 sequence is split.
std::string FitName(const std::string& name, const std::string& suffix);

// The names one export gives its files in its folder.
class OutputNames {
 public:
  // Gives the finished `file` the first of `name`, then `name` with " (2)",
  // " (3)" ... before its extension, that nothing in its folder has: the
  // name it got, or empty when it could not be placed.
  std::string Place(StagedFile& file, const std::string& name);

 private:
  // The first number still worth trying for a name: every lower one was
  // found taken, and this program never frees one.
  std::unordered_map<std::string, int> next_number_;
};

}  // namespace app
