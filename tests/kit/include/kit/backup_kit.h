// The shared test kit: writes synthetic device backups into temporary folders
// and compares folder trees, so that every test builds exactly the backup it
// needs and no test ever reads anyone's own data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kit {

// A fresh folder below $TMPDIR (or /tmp), removed with its contents when the
// object goes. `name` becomes part of the folder's name and may hold blanks
// and other characters that paths allow.
class TempDir {
 public:
  explicit TempDir(const std::string& name = "kvtest");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Absolute path, without a trailing '/'.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Sets (or, for nullptr, unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Sets TZ to a POSIX zone string such as "JST-9" or "EST5EDT,M3.2.0,M11.1.0"
// and calls tzset(); restores the old zone at the end. Zone names such as
// "Asia/Tokyo" are refused with std::invalid_argument (a missing zone file
// would silently mean UTC).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* posixZone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  // Calls tzset() when destroyed; declared before env_ so that it runs after
  // TZ has been restored.
  struct Retzset {
    ~Retzset();
  };
  Retzset retzset_;
  ScopedEnv env_;
};

// ---- Manifest.mbdb ----------------------------------------------------------

// One record of a manifest. Texts are written as they are: a field that the
// format stores as hex when it is not printable is given here as raw bytes and
// the reader is expected to give it back as uppercase hex.
struct ManifestRecord {
  std::string domain;
  std::string path;
  std::string linkTarget;
  std::string dataHash;
  std::string encryptionKey;
  uint16_t mode = 0100644;
  uint64_t inode = 0;
  uint32_t userId = 501;
  uint32_t groupId = 501;
  uint32_t modifiedTime = 0;
  uint32_t accessedTime = 0;
  uint32_t createdTime = 0;
  uint64_t size = 0;
  uint8_t flag = 0;
  std::vector<std::pair<std::string, std::string>> properties;
};

// The bytes of one string field: 2-byte big-endian length, then the bytes;
// an empty text is written as 0xFFFF. A field of 0xFFFF bytes or more, or a
// record of more than 255 properties, throws std::invalid_argument.
std::string EncodeMbdbString(const std::string& text);
// The bytes of one record, and of a whole manifest (header, then records).
std::string EncodeManifestRecord(const ManifestRecord& record);
std::string EncodeManifest(const std::vector<ManifestRecord>& records);

// 40 lowercase hex digits of SHA-1(domain + "-" + path): the name under which
// a backup keeps the file.
std::string HashedName(const std::string& domain, const std::string& path);

// `count` records of the domains and paths a real device backs up (app
// containers, camera roll, media, databases, preferences), reproducibly from
// `seed`; sizes, times and modes filled in; no (domain, path) twice.
std::vector<ManifestRecord> RealisticRecords(size_t count, uint32_t seed);

// ---- Info.plist -------------------------------------------------------------

// 2001-01-01 00:00:00 UTC in Unix seconds: the base of the times devices store.
constexpr int64_t kAppleEpochOffset = 978307200;

enum class PlistFormat { Xml, Binary };

// The keys of an Info.plist; a key left empty is not written.
struct InfoPlist {
  std::optional<std::string> deviceName;
  std::optional<std::string> serialNumber;
  std::optional<int64_t> lastBackupUnix;  // written as a plist date
  // Further string keys, written as they are.
  std::map<std::string, std::string> extra;
};

std::string EncodeInfoPlist(const InfoPlist& info, PlistFormat format);

// ---- Files and databases ----------------------------------------------------

// Writes `bytes` to `path`, creating the folders above it.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

enum class Journal { Rollback, Wal };

// Creates the SQLite database at `path` from SQL text (any number of
// statements). Either way the result is one file with nothing beside it; a
// Wal database keeps write-ahead logging set in its header, as devices do.
// A file already at `path` is replaced. Any SQL error throws
// std::runtime_error with SQLite's message.
void WriteSqlite(const std::string& path, const std::string& sql, Journal journal = Journal::Rollback);

// Damages the page of the SQLite database at `path` that holds `marker` (the
// first place the bytes occur), so that a query fails once it reaches that
// page and not before. Throws std::runtime_error when the marker is missing
// or lies on the first page.
void DamagePageHolding(const std::string& path, const std::string& marker);

// ---- Backups ----------------------------------------------------------------

// One backup folder, created if missing. Files added with AddFile land under
// their hashed names and get a manifest record (mode 0100644, the content's
// size and its raw SHA-1 as data hash); WriteManifest writes Manifest.mbdb of
// all records so far.
class Backup {
 public:
  explicit Backup(std::string folder);

  // Absolute path, ending with '/'.
  const std::string& folder() const { return folder_; }

  void WriteInfo(const InfoPlist& info, PlistFormat format = PlistFormat::Xml);
  // A raw file of the backup folder itself (Info.plist, Manifest.mbdb, anything).
  void WriteRaw(const std::string& name, const std::string& bytes);

  // Adds the backed-up file of (domain, path) holding `content`; its record
  // carries the content's size. Returns the file's full path.
  std::string AddFile(const std::string& domain, const std::string& path, const std::string& content);
  // Adds the backed-up SQLite database of (domain, path), made from `sql`.
  std::string AddDatabase(const std::string& domain, const std::string& path, const std::string& sql,
                          Journal journal = Journal::Rollback);
  // Adds a record only (its file is not written, or written by the caller).
  void AddRecord(ManifestRecord record);

  void WriteManifest();

  const std::vector<ManifestRecord>& records() const { return records_; }

 private:
  std::string folder_;
  std::vector<ManifestRecord> records_;
};

// The backup root of a data folder (what XDG_DATA_HOME names, without a
// trailing '/'): dataHome + "/Apple Computer/MobileSync/Backup/".
std::string BackupRootOf(const std::string& dataHome);

// The data folder that `dir` names as XDG_DATA_HOME takes it: absolute,
// lexically normal, without a trailing '/'.
std::string DataHomeOf(const std::string& dir);

// A backup root below a fresh data folder, with XDG_DATA_HOME pointing at it
// for the object's life. With `oddPath` the data folder's path holds a blank,
// '%', '#' and '?', which must survive every path and URI the reader builds;
// with `minLength` it lies deep enough that its path has at least that many
// bytes.
class BackupRoot {
 public:
  explicit BackupRoot(bool oddPath = false, size_t minLength = 0);

  const std::string& dataHome() const { return dataHome_; }
  // dataHome() + "/Apple Computer/MobileSync/Backup/"
  const std::string& root() const { return root_; }

  // A new backup folder of that name below the root.
  Backup& AddBackup(const std::string& folderName);

 private:
  TempDir home_;
  std::string dataHome_;
  ScopedEnv env_;
  std::string root_;
  std::vector<std::unique_ptr<Backup>> backups_;
};

// ---- Comparing trees --------------------------------------------------------

// A digest of every entry below `dir`: relative paths, types, sizes, modes,
// modification times and contents. Equal digests mean an untouched tree.
std::string TreeDigest(const std::string& dir);

}  // namespace kit
