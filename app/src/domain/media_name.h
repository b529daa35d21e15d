// The names under which one export writes the media files: taken from the
// backup, so made safe to stand in the output folder, and kept apart.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace app {

// The longest file name that Linux file systems take, in bytes.
constexpr size_t kMaxFileName = 255;

// The text after the last '/' or '\' of `name`, without the bytes 0x00 to
// 0x1F and 0x7F; empty when that leaves "", "." or "..".
std::string SafeBaseName(const std::string& name);

// `name` with `suffix` put before its extension (from the last '.' that is
// not its first character), cut so that the whole holds at most
// kMaxFileName bytes: the extension is kept and no UTF-8 sequence is split.
std::string FitName(const std::string& name, const std::string& suffix);

class MediaNames {
 public:
  // The name for a file whose record calls it `name` and whose backed-up
  // copy lies at `source` (whose last part serves when `name` gives no safe
  // name): " (2)", " (3)" ... are added until no file of this export has
  // it. Empty when neither gives a name.
  std::string Next(const std::string& name, const std::string& source);
  // A file of this export now has `name`.
  void Add(const std::string& name) { written_.insert(name); }

 private:
  std::unordered_set<std::string> written_;
  // The first number still worth trying for a base name: every lower one
  // was taken already, and taken names stay taken.
  std::unordered_map<std::string, int> next_number_;
};

}  // namespace app
