// The service behind the exports: building and releasing the backup list, and
// giving each entry the manifest and readers that answer its kind requests.
#include <cstdlib>
#include <cstring>

#include "ib/ib_info.h"
#include "kind/calendar/calendar.h"
#include "kind/call/call_history.h"
#include "kind/contact/contact.h"
#include "kind/note/note.h"
#include "kind/photo/photo.h"
#include "kind/recording/recording.h"
#include "kind/safari/history.h"
#include "kind/sms/sms.h"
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
  // No exception may leave through the C interface.
  try {
    const std::string root = GetBackupRootPath();
    if (root.empty()) return nullptr;
    return ListBackups(ListBackupFolders(root), FillEntry);
  } catch (...) {
    return nullptr;
  }
}

BackupEntry* ListBackups(const std::vector<std::string>& folders, void (*fill)(BackupEntry*)) {
  BackupEntry* head = nullptr;
  BackupEntry** tail = &head;
  for (const std::string& folder : folders) {
    BackupEntry* entry = NewEntry(folder);
    if (entry == nullptr) continue;
    // Linked first, so that a failure while it is filled cannot lose it.
    *tail = entry;
    tail = &entry->next;
    // One backup's failure (its manifest too large for the memory left)
    // leaves its entry as far as it got, and the others are still listed.
    try {
      fill(entry);
    } catch (...) {
    }
  }
  return head;
}

void FillEntry(BackupEntry* entry) {
  ReadBackupInfo(entry);
  AttachKinds(entry);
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
  if (entry == nullptr || code > KindPhotoStream) return nullptr;
  struct Route {
    Kind* reader;
    int flag;
  };
  // Indexed by kind code; calendar and photo readers serve two codes each.
  const Route routes[] = {
      {Convert<CallHistory>(entry->callHistory), 0}, {Convert<Contact>(entry->contact), 0},
      {Convert<Sms>(entry->sms), 0},                 {Convert<Note>(entry->note), 0},
      {Convert<History>(entry->history), 0},         {Convert<Calendar>(entry->calendar), 1},
      {Convert<Calendar>(entry->calendar), 0},       {Convert<Recording>(entry->recording), 0},
      {Convert<Photo>(entry->photo), 1},             {Convert<Photo>(entry->photo), 0},
  };
  Mbdb* mbdb = Convert<Mbdb>(entry->mbdb);
  const Route& route = routes[code];
  if (mbdb == nullptr || route.reader == nullptr) return nullptr;
  try {
    return route.reader->GetData(mbdb, route.flag);
  } catch (...) {
    return nullptr;
  }
}

void CreateKinds(BackupEntry* entry) {
  // Each reader is stored as soon as it exists, so a failure part-way leaves
  // nothing that FreeBackups would not release.
  auto* calls = new CallHistory();
  entry->callHistory = Convert<kvib_call_history>(calls);
  auto* sms = new Sms();
  entry->sms = Convert<kvib_sms>(sms);
  auto* contacts = new Contact();
  entry->contact = Convert<kvib_contact>(contacts);
  // One address book serves the contacts, the calls' and the messages' names.
  calls->SetContact(contacts);
  sms->SetContact(contacts);
  entry->calendar = Convert<kvib_calendar>(new Calendar());
  entry->note = Convert<kvib_note>(new Note());
  entry->photo = Convert<kvib_photo>(new Photo());
  entry->history = Convert<kvib_history>(new History());
  entry->recording = Convert<kvib_recording>(new Recording());
}

void AttachKinds(BackupEntry* entry) {
  auto* mbdb = new Mbdb();
  entry->mbdb = Convert<kvib_mbdb>(mbdb);
  CreateKinds(entry);
  // A backup without a usable manifest keeps its entry, with no records.
  mbdb->Load(entry->folder);
}

namespace {

template <typename Reader, typename Field>
void Release(Field*& field) {
  Reader* reader = Convert<Reader>(field);
  kvDELETE(kSource, __LINE__, reader);
  field = nullptr;
}

}  // namespace

void ReleaseKinds(BackupEntry* entry) {
  Release<Mbdb>(entry->mbdb);
  Release<CallHistory>(entry->callHistory);
  Release<Contact>(entry->contact);
  Release<Sms>(entry->sms);
  Release<Note>(entry->note);
  Release<History>(entry->history);
  Release<Calendar>(entry->calendar);
  Release<Recording>(entry->recording);
  Release<Photo>(entry->photo);
}

}  // namespace kvib
