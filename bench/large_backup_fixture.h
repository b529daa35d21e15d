// The large backup that the kind and whole-scan benchmarks read, and fresh
// backup lists of it.
#pragma once

#include <memory>
#include <string>

#include "kit/backup_kit.h"
#include "kv_ib.h"

namespace bench {

// The process's large backup: the one below $KV_LARGE_BACKUP when that is
// set (a folder given to make-large-backup, so that runs share one), else one
// written into a temporary folder on first use. XDG_DATA_HOME points at its
// data folder from then on.
class LargeBackup {
 public:
  static const LargeBackup& Get();

  // The backup folder, ending with '/'.
  const std::string& folder() const { return folder_; }

 private:
  LargeBackup();

  std::unique_ptr<kit::TempDir> written_;  // only when written here
  std::unique_ptr<kit::ScopedEnv> dataHome_;
  std::string folder_;
};

// A new backup list from ScanBackups, freed with FreeBackups by Free or at
// the end of its life.
class FreshScan {
 public:
  FreshScan();
  ~FreshScan() { Free(); }
  FreshScan(const FreshScan&) = delete;
  FreshScan& operator=(const FreshScan&) = delete;

  // The large backup's entry; throws std::runtime_error when the scan lacks it.
  BackupEntry* entry() const;
  void Free();

 private:
  BackupEntry* list_ = nullptr;
};

}  // namespace bench
