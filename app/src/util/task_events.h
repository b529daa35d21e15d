// The reports of the task threads (wxEVT_THREAD events, told apart by id) and
// the program's own event types. Each payload has one setter and one getter
// here, so that sender and receiver always agree on its type.
#pragma once

#include <wx/event.h>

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
// The list that a kind event carries; it becomes the receiver's.
KindList* KindListOf(const wxThreadEvent& event);

// A new thumbnail batch event of positions first to last, carrying `record`.
wxThreadEvent* NewBatchEvent(int first, int last, TaskRecord* record);
// The record that a batch event carries; the receiver deletes it.
TaskRecord* BatchRecordOf(const wxThreadEvent& event);

// A new export done event telling how many chosen items were not exported.
wxThreadEvent* NewExportDoneEvent(int failures);
int ExportFailuresOf(const wxThreadEvent& event);

// The result of the update check, as a wxCommandEvent's string.
wxDECLARE_EVENT(EVT_UPDATE_RESULT, wxCommandEvent);
// Types that nothing posts or handles yet.
wxDECLARE_EVENT(EVT_RESERVED_1, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_2, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_3, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_4, wxCommandEvent);
wxDECLARE_EVENT(EVT_RESERVED_5, wxCommandEvent);

}  // namespace app
