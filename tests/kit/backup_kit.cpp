// Synthetic backup folders: hashed files, their manifest records, Info.plist and the root.
#include <filesystem>

#include "kit/backup_kit.h"
#include "sha1.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

ManifestRecord FileRecord(const std::string& domain, const std::string& path, const std::string& content) {
  ManifestRecord record;
  record.domain = domain;
  record.path = path;
  record.mode = 0100644;
  record.size = content.size();
  record.dataHash = detail::Sha1(content);
  return record;
}

}  // namespace

Backup::Backup(std::string folder) : folder_(WithSlash(std::move(folder))) { fs::create_directories(folder_); }

void Backup::WriteInfo(const InfoPlist& info, PlistFormat format) { WriteRaw("Info.plist", EncodeInfoPlist(info, format)); }

void Backup::WriteRaw(const std::string& name, const std::string& bytes) { WriteFile(folder_ + name, bytes); }

std::string Backup::AddFile(const std::string& domain, const std::string& path, const std::string& content) {
  std::string file = folder_ + HashedName(domain, path);
  WriteFile(file, content);
  AddRecord(FileRecord(domain, path, content));
  return file;
}

std::string Backup::AddDatabase(const std::string& domain, const std::string& path, const std::string& sql,
                                Journal journal) {
  std::string file = folder_ + HashedName(domain, path);
  WriteSqlite(file, sql, journal);
  AddRecord(FileRecord(domain, path, ReadFile(file)));
  return file;
}

void Backup::AddRecord(ManifestRecord record) { records_.push_back(std::move(record)); }

void Backup::WriteManifest() { WriteRaw("Manifest.mbdb", EncodeManifest(records_)); }

std::string BackupRootOf(const std::string& dataHome) { return dataHome + "/Apple Computer/MobileSync/Backup/"; }

std::string DataHomeOf(const std::string& dir) {
  std::string path = fs::absolute(dir).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

namespace {

// `base`, or a folder below it whose path has at least `minLength` bytes.
std::string FolderAtLeast(const std::string& base, size_t minLength) {
  std::string folder = base;
  while (folder.size() < minLength) folder += "/" + std::string(100, 'd');
  return folder;
}

}  // namespace

BackupRoot::BackupRoot(bool oddPath, size_t minLength)
    : home_(oddPath ? "kv data %#?" : "kvdata"),
      dataHome_(FolderAtLeast(home_.path(), minLength)),
      env_("XDG_DATA_HOME", dataHome_.c_str()),
      root_(BackupRootOf(dataHome_)) {
  fs::create_directories(root_);
}

Backup& BackupRoot::AddBackup(const std::string& folderName) {
  backups_.push_back(std::make_unique<Backup>(root_ + folderName));
  return *backups_.back();
}

}  // namespace kit
