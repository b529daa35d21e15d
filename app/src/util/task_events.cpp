// The payload accessors of the task events, the owed event, and the one
// definition of each of the program's event types, made at static
// initialisation.
#include "util/task_events.h"

#include "util/task_guard.h"

namespace app {

wxDEFINE_EVENT(EVT_UPDATE_RESULT, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_1, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_2, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_3, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_4, wxCommandEvent);
wxDEFINE_EVENT(EVT_RESERVED_5, wxCommandEvent);

wxThreadEvent* NewKindEvent(int code, KindList* list) {
  auto* event = new wxThreadEvent(wxEVT_THREAD, code);
  SetKindList(*event, list);
  return event;
}

void SetKindList(wxThreadEvent& event, KindList* list) { event.SetPayload<KindList*>(list); }

KindList* KindListOf(const wxThreadEvent& event) { return event.GetPayload<KindList*>(); }

wxThreadEvent* NewBatchEvent(int first, int last, TaskRecord* record) {
  auto* event = new wxThreadEvent(wxEVT_THREAD, ID_THUMB_BATCH);
  event->SetString(wxString::Format("%d:%d", first, last));
  event->SetPayload<TaskRecord*>(record);
  return event;
}

TaskRecord* BatchRecordOf(const wxThreadEvent& event) { return event.GetPayload<TaskRecord*>(); }

void SetExportFailures(wxThreadEvent& event, int failures) { event.SetInt(failures); }

int ExportFailuresOf(const wxThreadEvent& event) { return event.GetInt(); }

void OwedEvent::Owe(int id) {
  id_ = id;
  RunGuarded([this] { event_ = std::make_unique<wxThreadEvent>(wxEVT_THREAD, id_); });
}

wxThreadEvent* OwedEvent::Get() {
  if (event_ == nullptr && id_ != wxID_NONE) Owe(id_);
  return event_.get();
}

void OwedEvent::Post(wxEvtHandler* handler) {
  if (handler != nullptr && Get() != nullptr) handler->QueueEvent(event_.release());
}

}  // namespace app
