// The service behind the library's exports: backup discovery, Info.plist,
// and the routing of a kind request to the reader of the backup entry.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kv_ib.h"

namespace kvib {

BackupEntry* ScanBackups();
void FreeBackups(BackupEntry* list);
plist_t QueryKind(BackupEntry* entry, KindCode code);

// $XDG_DATA_HOME (or $HOME/.local/share) + "/Apple Computer/MobileSync/Backup/";
// empty when neither variable gives a folder.
std::string GetBackupRootPath();

// The sub-folders of `root` (which ends with '/'), links to folders included,
// sorted by strcmp of their names, each ending with '/'; empty when `root`
// cannot be listed.
std::vector<std::string> ListBackupFolders(const std::string& root);

// The list of the backups in `folders`, one entry each, in order, each
// filled by `fill`. An entry whose filling fails keeps what it got by then
// (a manifest that could not be loaded leaves it without records, as a
// missing one does) and the entries after it are listed all the same.
BackupEntry* ListBackups(const std::vector<std::string>& folders, void (*fill)(BackupEntry*));
// ReadBackupInfo, then AttachKinds: what ScanBackups fills each entry with.
void FillEntry(BackupEntry* entry);

// Fills deviceName, lastBackupDate and serialNumber from <folder>Info.plist.
void ReadBackupInfo(BackupEntry* entry);
// The same from an Info.plist held in memory.
void ReadBackupInfoFrom(BackupEntry* entry, const char* data, size_t size);

// Gives a new entry its manifest and its kind readers, and releases them.
void AttachKinds(BackupEntry* entry);
// Gives the entry one reader per data kind, sharing one address book.
void CreateKinds(BackupEntry* entry);
void ReleaseKinds(BackupEntry* entry);

}  // namespace kvib
