// The reports of the task threads (wxEVT_THREAD events, told apart by id),
// the event a task owes its receiver, and the program's own event types.
// Each payload has one setter and one getter here, so that sender and
// receiver always agree on its type.
#pragma once

#include <wx/event.h>

#include <memory>

#include "domain/kind_obj.h"

namespace app {

struct TaskRecord;

// Ids 0 to 9 are the kind codes of the scan's kind lists; there is no id 10.
enum TaskEventId {
  ID_THUMB_BATCH = 11,  // string "first:last", a TaskRecord payload
  ID_THUMB_DONE = 12,
  ID_EXPORT_DONE = 13,
};

// A new kind event of the given kind code, carrying `list`.
wxThreadEvent* NewKindEvent(int code, KindList* list);
void SetKindList(wxThreadEvent& event, KindList* list);
// The list that a kind event carries; it becomes the receiver's.
KindList* KindListOf(const wxThreadEvent& event);

// A new thumbnail batch event of positions first to last, carrying `record`.
wxThreadEvent* NewBatchEvent(int first, int last, TaskRecord* record);
// The record that a batch event carries; the receiver deletes it.
TaskRecord* BatchRecordOf(const wxThreadEvent& event);

// How many chosen items an export done event says were not exported.
void SetExportFailures(wxThreadEvent& event, int failures);
int ExportFailuresOf(const wxThreadEvent& event);

// An event that a task owes its receiver, who counts on it: made ahead of
// the work it reports on, so that running out of memory in that work cannot
// keep it back, and made when it is due if it could not be made ahead. Its
// payload is set when it is due. Task threads only.
class OwedEvent {
 public:
  OwedEvent() = default;
  explicit OwedEvent(int id) { Owe(id); }

  // Makes the event of `id`; nothing when memory runs out.
  void Owe(int id);
  // The event; NULL when it cannot be made.
  wxThreadEvent* Get();
  // Queues the event to `handler`, which takes it; nothing without a
  // handler, or when the event cannot be made.
  void Post(wxEvtHandler* handler);

 private:
  int id_ = wxID_NONE;
  std::unique_ptr<wxThreadEvent> event_;
};

// The result of the update check, as a wxCommandEvent's string.
wxDECLARE_EVENT(EVT_UPDATE_RESULT, wxCommandEvent);
// Types that nothing posts or handles yet.
wxDECLARE_EVENT(EVT_RESERVED_1, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_2, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_3, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_4, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_5, wxCommandEvent);

}  // namespace app
