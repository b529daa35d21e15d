// The program's side of the backup reader: the service record, the list of
// backups as Devices, and the scan task that turns each data kind of one
// backup into a kind list posted to the data-kind screen.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "domain/kind_obj.h"
#include "kv_ib.h"

class wxWindow;

namespace app {

// The record of the scan and thumbnail tasks; none of its pointers is owned.
struct TaskRecord {
  Device* device = nullptr;
  wxEvtHandler* handler = nullptr;  // receives the task's events
  wxWindow* view = nullptr;
  KindList* photos = nullptr;
  // The task stops at its next item once this is set (TaskCounter::StopFlag);
  // NULL: it never stops early.
  const std::atomic<bool>* stop = nullptr;
};

// The Devices of the backups, in the reader's order: the first stands for
// the head of the reader's list.
using DeviceList = std::vector<std::unique_ptr<Device>>;

class DomainIB {
 public:
  virtual ~DomainIB() = default;

  // The kinds in the order the scan reads and posts them; the last one's
  // event is the scan's final event.
  static constexpr std::array<KindCode, Device::kKindCount> kScanOrder = {0, 3, 4, 5, 6, 1, 2, 7, 8, 9};

  // Binds the reader's service record; on the GUI thread, before any task.
  static void CreateService();
  static void FreeService();
  // Uses `service` (owned by the caller) in place of the reader's.
  static void SetService(DataRecoveryService* service);
  static DataRecoveryService* Service();

  // One Device per backup the reader finds.
  static DeviceList ListBackups();
  // Frees the Devices, then the reader's list they pointed into; once every
  // task has ended.
  static void ReleaseBackups(DeviceList& devices);

  // The text of a string node; empty for NULL or any other node.
  static wxString PlistToString(plist_t node);

  // The scan task: posts the ten kind lists of record->device to
  // record->handler in kScanOrder, and deletes the record before it posts
  // the last one. After a stop request, or once a kind's reading has thrown,
  // that kind and the rest come as empty lists.
  static void RunScan(TaskRecord* record);

  // The kind readers: a new list of the kind's records (empty when the
  // reader gives nothing). Calendar serves 5 and 6, photos 8 and 9.
  static KindList* ReadCallHistory(Device* device);
  static KindList* ReadContacts(Device* device);
  static KindList* ReadMessages(Device* device);
  static KindList* ReadNotes(Device* device);
  static KindList* ReadSafari(Device* device);
  static KindList* ReadCalendar(Device* device, KindCode kind);
  static KindList* ReadVoiceMemos(Device* device);
  static KindList* ReadPhotos(Device* device, KindCode kind);

  // The reader of one kind code.
  static KindList* ReadKind(Device* device, KindCode kind);

  // Photos per ID_THUMB_BATCH event, and the box a thumbnail fits in.
  static constexpr int kThumbnailBatch = 20;
  static constexpr int kThumbnailBox = 100;
  // The theme picture of a photo that cannot be decoded.
  static constexpr const char* kUnloadPicture = "image/content/unload_picture.png";

  // The thumbnail task: decodes each photo of record->photos, scales it to
  // FitThumbnailSize and keeps it encoded as the photo's `thumbnail`, and
  // posts to record->handler (which must be set) an ID_THUMB_BATCH for every
  // kThumbnailBatch photos, one more for the rest, then ID_THUMB_DONE. A
  // photo is left without a thumbnail (it gets the fallback picture) when it
  // does not decode, when its decoding throws, and when its file declares
  // more pixels than a budget of 64 Mi, or a size that cannot be read before
  // decoding. After a stop request the photos done so far go in one last
  // batch; the photos of a batch that cannot be made for want of memory go
  // with the next one. Deletes the record before its final event.
  static void RunThumbnails(TaskRecord* record);
  // The thumbnail size of a width by height image: inside the box, never
  // larger than the image, at least 1 by 1.
  static wxSize FitThumbnailSize(int width, int height);
  // GUI thread, at a batch: each photo first to last that the task could
  // not decode shares `fallback` (which may be NULL) as its thumbnail. No
  // bitmap is made here: the photo grids make them for the cells they draw.
  static void MakeBatchBitmaps(const KindList& photos, int first, int last,
                               const std::shared_ptr<const PhotoThumbnail>& fallback);
};

}  // namespace app
