// An SQLite VFS that reads a database through a descriptor the reader holds.
// SQLite's own VFS resolves every link in a path and opens the result by name
// with O_NOFOLLOW, so it cannot be handed an open file: the descriptor's
// name /proc/self/fd/N would be reopened as whatever lies at the file's path
// by then, or refused when that path is longer than SQLite's limit. This VFS
// opens such a name as a duplicate of descriptor N, read-only and immutable;
// every other file (the temporary files of a sort) goes to the default VFS.
#pragma once

#include <string>

namespace kvib {

// The name under which the VFS opens the file of the open descriptor `fd`.
std::string DescriptorPath(int fd);

// The name to give sqlite3_open_v2 for a DescriptorPath; the VFS is
// registered on the first call. NULL when SQLite has no default VFS to build
// it on or refuses to register it.
const char* DescriptorVfsName();

}  // namespace kvib
