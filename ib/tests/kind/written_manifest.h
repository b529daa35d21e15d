// The manifest of a test backup as a scan reads it: written from the files
// added so far, then loaded.
#pragma once

#include <memory>

#include "kit/backup_kit.h"
#include "mbdb/mbdb.h"

namespace kvib {

inline std::unique_ptr<Mbdb> LoadWrittenManifest(kit::Backup& backup) {
  backup.WriteManifest();
  auto mbdb = std::make_unique<Mbdb>();
  mbdb->Load(backup.folder().c_str());
  return mbdb;
}

}  // namespace kvib
