// The payload accessors of the task events and the one definition of each of
// the program's event types, made at static initialisation.
#include "util/task_events.h"

namespace app {

wxDEFINE_EVENT(EVT_UPDATE_RESULT, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_1, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_2, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_3, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_4, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_5, wxCommandEvent);

wxThreadEvent* NewKindEvent(int code, KindList* list) {
  auto* event = new wxThreadEvent(wxEVT_THREAD, code);
  event->SetPayload<KindList*>(list);
  return event;
}

KindList* KindListOf(const wxThreadEvent& event) { return event.GetPayload<KindList*>(); }

wxThreadEvent* NewBatchEvent(int first, int last, TaskRecord* record) {
  auto* event = new wxThreadEvent(wxEVT_THREAD, ID_THUMB_BATCH);
  event->SetString(wxString::Format("%d:%d", first, last));
  event->SetPayload<TaskRecord*>(record);
  return event;
}

TaskRecord* BatchRecordOf(const wxThreadEvent& event) { return event.GetPayload<TaskRecord*>(); }

wxThreadEvent* NewExportDoneEvent(int failures) {
  auto* event = new wxThreadEvent(wxEVT_THREAD, ID_EXPORT_DONE);
  event->SetInt(failures);
  return event;
}

int ExportFailuresOf(const wxThreadEvent& event) { return event.GetInt(); }

}  // namespace app
