// A digest of a folder tree, to prove that a reader left a backup untouched.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kit/backup_kit.h"
#include "sha1.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

struct stat LinkStatus(const fs::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) throw std::system_error(errno, std::generic_category(), "lstat " + path.string());
  return st;
}

char TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return 'f';
  if (S_ISDIR(mode)) return 'd';
  if (S_ISLNK(mode)) return 'l';
  return '?';
}

// What a file holds: the SHA-1 of its bytes, or the text of a link.
std::string ContentOf(const fs::path& path, mode_t mode) {
  if (S_ISREG(mode)) return detail::LowerHex(detail::Sha1(ReadFile(path.string())));
  if (S_ISLNK(mode)) return fs::read_symlink(path).string();
  return "";
}

std::string DescribeEntry(const fs::path& root, const fs::path& path) {
  struct stat st = LinkStatus(path);
  int64_t mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  std::string line = path.lexically_relative(root).string();
  line += '\0';
  line += TypeOf(st.st_mode);
  line += ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mode & 07777) + ' ' + std::to_string(mtimeNs) +
          ' ' + ContentOf(path, st.st_mode) + '\n';
  return line;
}

}  // namespace

std::string TreeDigest(const std::string& dir) {
  // Sorted, so that the digest does not depend on the order of the listing.
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::string description;
  for (const fs::path& path : paths) description += DescribeEntry(dir, path);
  return detail::LowerHex(detail::Sha1(description));
}

}  // namespace kit
