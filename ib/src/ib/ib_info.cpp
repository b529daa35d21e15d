// The service behind the exports: building and releasing the backup list, and
// giving each entry the manifest and readers that answer its kind requests.
#include <cstdlib>
#include <cstring>

#include "ib/ib_info.h"
#include "kv_track.h"
#include "mbdb/mbdb.h"

namespace kvib {
namespace {

const char kSource[] = "src/ib/ib_info";

// The entry's reader fields hold library objects behind the header's opaque
// struct types; every conversion between the two goes through here.
template <typename To, typename From>
To* Convert(From* object) {
  return reinterpret_cast<To*>(object);
}

BackupEntry* NewEntry(const std::string& folder) {
  auto* entry = static_cast<BackupEntry*>(calloc(1, sizeof(BackupEntry)));
  if (entry == nullptr) return nullptr;
  entry->folder = strdup(folder.c_str());
  if (entry->folder == nullptr) {
    free(entry);
    return nullptr;
  }
  return entry;
}

}  // namespace

BackupEntry* ScanBackups() {
  BackupEntry* head = nullptr;
  BackupEntry** tail = &head;
  // No exception may leave through the C interface: on failure the list built so far is returned.
  try {
    const std::string root = GetBackupRootPath();
    if (root.empty()) return nullptr;
    for (const std::string& folder : ListBackupFolders(root)) {
      BackupEntry* entry = NewEntry(folder);
      if (entry == nullptr) break;
      // Linked first, so that a failure while it is filled cannot lose it.
      *tail = entry;
      tail = &entry->next;
      ReadBackupInfo(entry);
      AttachKinds(entry);
    }
  } catch (...) {
  }
  return head;
}

void FreeBackups(BackupEntry* list) {
  while (list != nullptr) {
    BackupEntry* next = list->next;
    free(list->lastBackupDate);
    ReleaseKinds(list);
    free(list->folder);
    free(list->deviceName);
    free(list->serialNumber);
    free(list);
    list = next;
  }
}

plist_t QueryKind(BackupEntry* entry, KindCode code) {
  // No kind reader is attached yet, so no code has data to give.
  (void)entry;
  (void)code;
  return nullptr;
}

void AttachKinds(BackupEntry* entry) {
  auto* mbdb = new Mbdb();
  entry->mbdb = Convert<kvib_mbdb>(mbdb);
  // A backup without a usable manifest keeps its entry, with no records.
  mbdb->Load(entry->folder);
}

void ReleaseKinds(BackupEntry* entry) {
  Mbdb* mbdb = Convert<Mbdb>(entry->mbdb);
  kvDELETE(kSource, __LINE__, mbdb);
  entry->mbdb = nullptr;
}

}  // namespace kvib
