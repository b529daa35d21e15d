// DomainIB: the service record, the backups as Devices, and the scan task.
#include "domain/domain_ib.h"

#include <malloc.h>
#include <wx/debug.h>

#include "kv_track.h"
#include "util/task_events.h"
#include "util/task_guard.h"
#include "util/utf8.h"

namespace app {
namespace {

// Written on the GUI thread before any task starts; read by the tasks.
DataRecoveryService* theService = nullptr;

std::unique_ptr<Device> NewDevice(BackupEntry* entry) {
  auto device = std::make_unique<Device>();
  device->entry = entry;
  device->name = FromUtf8(entry->deviceName);
  device->last_backup_date = FromUtf8(entry->lastBackupDate);
  device->serial_number = FromUtf8(entry->serialNumber);
  return device;
}

// Reads the scan's kinds in turn. After a stop request, or once a kind's
// reading has failed, every kind left is reported empty without being read.
class ScanReads {
 public:
  ScanReads(Device* device, const std::atomic<bool>* stop) : device_(device), stop_(stop) {}

  // Fills `list`, which stays empty when the kind is not read.
  void Next(KindCode kind, KindList& list) {
    if (failed_ || (stop_ != nullptr && *stop_)) return;
    failed_ = !RunGuarded([&] {
      const std::unique_ptr<KindList> read(DomainIB::ReadKind(device_, kind));
      if (read != nullptr) list = std::move(*read);
    });
    // The kind's plist has just been freed, millions of small blocks that
    // glibc merges at this thread's next allocation. Merged now, that is
    // not the one inside wxWidgets' wake-up of the GUI thread, which holds
    // a lock that the GUI thread's idle handling waits for: a large
    // backup's calls or messages froze the window for up to 0.2 s.
    malloc_trim(0);
  }

 private:
  Device* device_;
  const std::atomic<bool>* stop_;
  bool failed_ = false;
};

// The scan's ten reports, each a kind event and an empty list, made before
// anything is read: whatever memory the reading leaves, every kind still
// gets its event, and the scan its final one.
class ScanReports {
 public:
  static constexpr size_t kCount = DomainIB::kScanOrder.size();

  ScanReports() {
    for (size_t i = 0; i < kCount; ++i) events_[i].Owe(DomainIB::kScanOrder[i]);
    RunGuarded([this] {
      for (size_t i = 0; i < kCount; ++i) MakeList(i);
    });
  }

  // The list that report i carries; NULL when it cannot be made.
  KindList* List(size_t i) {
    if (lists_[i] == nullptr) RunGuarded([this, i] { MakeList(i); });
    return lists_[i].get();
  }

  // Queues report i to `handler`; without a handler it is dropped. A report
  // without its list the receiver takes for an empty one.
  void Post(size_t i, wxEvtHandler* handler) {
    wxThreadEvent* event = events_[i].Get();
    if (handler == nullptr || event == nullptr) return;
    SetKindList(*event, lists_[i].release());
    events_[i].Post(handler);
  }

 private:
  void MakeList(size_t i) { lists_[i] = std::make_unique<KindList>(DomainIB::kScanOrder[i]); }

  std::array<OwedEvent, kCount> events_;
  std::array<std::unique_ptr<KindList>, kCount> lists_;
};

}  // namespace

void DomainIB::CreateService() { theService = CreateDataRecoveryService(); }

void DomainIB::FreeService() {
  FreeiDeviceBackupService(theService);
  theService = nullptr;
}

void DomainIB::SetService(DataRecoveryService* service) { theService = service; }

DataRecoveryService* DomainIB::Service() { return theService; }

DeviceList DomainIB::ListBackups() {
  DeviceList devices;
  wxCHECK_MSG(theService != nullptr, devices, "the service is bound at start-up");
  for (BackupEntry* entry = theService->ScanBackups(); entry != nullptr; entry = entry->next) {
    devices.push_back(NewDevice(entry));
  }
  return devices;
}

void DomainIB::ReleaseBackups(DeviceList& devices) {
  BackupEntry* head = devices.empty() ? nullptr : devices.front()->entry;
  devices.clear();
  if (head != nullptr) theService->FreeBackups(head);
}

wxString DomainIB::PlistToString(plist_t node) {
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return wxString();
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  return text == nullptr ? wxString() : FromUtf8(text, length);
}

void DomainIB::RunScan(TaskRecord* record) {
  wxEvtHandler* handler = record->handler;
  ScanReports reports;
  ScanReads reads(record->device, record->stop);
  const size_t last = kScanOrder.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    if (KindList* list = reports.List(i)) reads.Next(kScanOrder[i], *list);
    // Once the final event is queued, the receiver may end the program:
    // nothing of this task may be touched after it.
    if (i == last) kvDELETE("src/domain/domain_ib", 501, record);
    reports.Post(i, handler);
  }
}

KindList* DomainIB::ReadKind(Device* device, KindCode kind) {
  switch (kind) {
    case KindCallHistory:
      return ReadCallHistory(device);
    case KindContact:
      return ReadContacts(device);
    case KindSms:
      return ReadMessages(device);
    case KindNote:
      return ReadNotes(device);
    case KindSafari:
      return ReadSafari(device);
    case KindCalendar:
    case KindReminder:
      return ReadCalendar(device, kind);
    case KindVoiceMemo:
      return ReadVoiceMemos(device);
    case KindCameraRoll:
    case KindPhotoStream:
      return ReadPhotos(device, kind);
    default:
      return new KindList(kind);
  }
}

}  // namespace app
