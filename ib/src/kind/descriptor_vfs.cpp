// The descriptor VFS: read-only, lock-free file methods over a duplicated
// descriptor, on top of the default VFS.
#include "kind/descriptor_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kvib {
namespace {

constexpr char kDescriptorFolder[] = "/proc/self/fd/";
constexpr size_t kFolderLength = sizeof kDescriptorFolder - 1;
constexpr int kSectorSize = 4096;

sqlite3_vfs* base = nullptr;  // the default VFS it is built on
sqlite3_vfs descriptorVfs;

struct DescriptorFile {
  sqlite3_file file;  // first, so that SQLite's pointer is this one's
  int fd;
};

int FdOf(sqlite3_file* file) { return reinterpret_cast<DescriptorFile*>(file)->fd; }

// The descriptor that `name` gives, or -1 when it names none.
int ParseDescriptor(const char* name) {
  if (name == nullptr || strncmp(name, kDescriptorFolder, kFolderLength) != 0) return -1;
  const char* digits = name + kFolderLength;
  if (*digits == '\0' || strspn(digits, "0123456789") != strlen(digits) || strlen(digits) > 9) return -1;
  return atoi(digits);
}

int Close(sqlite3_file* file) {
  ::close(FdOf(file));
  return SQLITE_OK;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  auto* out = static_cast<char*>(buffer);
  int done = 0;
  while (done < amount) {
    const ssize_t got = ::pread(FdOf(file), out + done, static_cast<size_t>(amount - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SQLITE_IOERR_READ;
    if (got == 0) break;
    done += static_cast<int>(got);
  }
  if (done == amount) return SQLITE_OK;
  // SQLite expects the part past the end of the file zeroed.
  std::fill(out + done, out + amount, '\0');
  return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int Truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int Sync(sqlite3_file*, int) { return SQLITE_OK; }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  struct stat status {};
  if (::fstat(FdOf(file), &status) != 0) return SQLITE_IOERR_FSTAT;
  *size = status.st_size;
  return SQLITE_OK;
}

// An immutable file needs no locks.
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return kSectorSize; }
int DeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

// Version 1: no shared memory (an immutable file needs no WAL index) and no mapping.
const sqlite3_io_methods kDescriptorMethods = {
    1,           Close,       Read,       Write,   Truncate,   Sync,       FileSize, Lock,     Lock, CheckReservedLock,
    FileControl, SectorSize,  DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int source = ParseDescriptor(name);
  if (source < 0) return base->xOpen(base, name, file, flags, outFlags);
  file->pMethods = nullptr;  // nothing to close should the open fail
  if ((flags & SQLITE_OPEN_READONLY) == 0) return SQLITE_CANTOPEN;
  // SQLite keeps descriptors 0 to 2 away from database files.
  const int fd = fcntl(source, F_DUPFD_CLOEXEC, 3);
  if (fd < 0) return SQLITE_CANTOPEN;
  reinterpret_cast<DescriptorFile*>(file)->fd = fd;
  file->pMethods = &kDescriptorMethods;
  if (outFlags != nullptr) *outFlags = flags;
  return SQLITE_OK;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  if (ParseDescriptor(name) < 0) return base->xFullPathname(base, name, size, out);
  const size_t length = strlen(name);
  if (size < 0 || length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
  memcpy(out, name, length + 1);
  return SQLITE_OK;
}

const char* Register() {
  base = sqlite3_vfs_find(nullptr);
  if (base == nullptr) return nullptr;
  // The copy keeps the default VFS's own data, which its other methods rely on.
  descriptorVfs = *base;
  descriptorVfs.pNext = nullptr;
  descriptorVfs.zName = "kvib-descriptor";
  descriptorVfs.szOsFile = std::max(base->szOsFile, static_cast<int>(sizeof(DescriptorFile)));
  descriptorVfs.xOpen = Open;
  descriptorVfs.xFullPathname = FullPathname;
  return sqlite3_vfs_register(&descriptorVfs, 0) == SQLITE_OK ? descriptorVfs.zName : nullptr;
}

}  // namespace

std::string DescriptorPath(int fd) { return kDescriptorFolder + std::to_string(fd); }

const char* DescriptorVfsName() {
  static const char* const name = Register();
  return name;
}

}  // namespace kvib
