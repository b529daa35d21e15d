// Bounded whole-file reads and the binary property-list probe, through the
// tool library's one regular-file open. Every file they read lies in a
// backup, which holds no links: a link in a file's place counts as missing,
// so that a backup cannot point the reader at another file of the machine.
#include "util/utils.h"

#include "kvtool/kv_file.h"

namespace kvib {

bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& out) {
  // An empty file holds nothing a reader could use.
  return kvtool::ReadWholeFile(path, maxBytes, out, kvtool::Links::kRefuse) && !out.empty();
}

int IsBinaryPlist(const char* path) {
  const std::string head = kvtool::ReadPrefix(path, 8, kvtool::Links::kRefuse);
  return IsBinaryPlistData(head.data(), head.size()) ? 1 : 0;
}

}  // namespace kvib
