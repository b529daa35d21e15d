// Finding or writing the large backup, and scanning it.
#include "large_backup_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "ib/ib_info.h"
#include "kit/large_backup.h"

namespace bench {

namespace {

std::string FolderBelow(const std::string& dataHome) {
  return kit::BackupRootOf(dataHome) + kit::kLargeBackupName + "/";
}

}  // namespace

const LargeBackup& LargeBackup::Get() {
  static const LargeBackup backup;
  return backup;
}

LargeBackup::LargeBackup() {
  const char* given = std::getenv("KV_LARGE_BACKUP");
  std::string dataHome;
  if (given != nullptr && *given != '\0') {
    dataHome = kit::DataHomeOf(given);
    if (!std::filesystem::exists(FolderBelow(dataHome) + "Manifest.mbdb")) {
      throw std::runtime_error(std::string("no large backup below ") + given + "; run make-large-backup " + given);
    }
  } else {
    std::fprintf(stderr, "writing the large backup (KV_LARGE_BACKUP=DIR reuses one made by make-large-backup DIR)\n");
    written_ = std::make_unique<kit::TempDir>("large-backup");
    dataHome = written_->path();
    kit::Backup backup(FolderBelow(dataHome));
    kit::WriteLargeBackup(backup);
  }
  dataHome_ = std::make_unique<kit::ScopedEnv>("XDG_DATA_HOME", dataHome.c_str());
  folder_ = FolderBelow(dataHome);
}

FreshScan::FreshScan() {
  LargeBackup::Get();  // before the scan, which looks where it points
  list_ = kvib::ScanBackups();
}

BackupEntry* FreshScan::entry() const {
  for (BackupEntry* entry = list_; entry != nullptr; entry = entry->next) {
    if (LargeBackup::Get().folder() == entry->folder) return entry;
  }
  throw std::runtime_error("the scan did not find the large backup");
}

void FreshScan::Free() {
  kvib::FreeBackups(list_);
  list_ = nullptr;
}

}  // namespace bench
