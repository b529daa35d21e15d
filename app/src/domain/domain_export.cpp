// DomainExport: the export task, the rows of each text kind's page, and the
// copies of the media kinds.
#include "domain/domain_export.h"

#include <initializer_list>

#include "domain/export_json.h"
#include "kv_ib.h"
#include "kv_track.h"
#include "util/app_util.h"
#include "util/task_events.h"
#include "util/task_guard.h"
#include "util/utf8.h"

namespace app {
namespace {

struct Page {
  const char* name;  // after the folder
  const char* title;
};

// Adds the rows of one chosen record; `number` counts the chosen items from 1.
template <class Record>
using AddRows = void (*)(ExportTable& table, const Record& record, int number);

std::string TemplatePath() { return ToUtf8(AppUtil::GetResourceDir() + "/" + "template.html"); }

// The chosen record at `position`, or nullptr when the task has no list or
// the position lies outside it, or the list holds another kind's records.
template <class Record>
const Record* ChosenRecord(const ExportTask& task, int position) {
  return task.list != nullptr ? RecordAt<Record>(*task.list, size_t(position)) : nullptr;
}

// The page of the chosen records. A chosen item that is not there counts as
// failed; when the page cannot be made or written, whatever the reason
// (also an exception on the way), every chosen item does.
template <class Record>
int ExportPage(const ExportTask& task, const Page& page, std::initializer_list<const char*> header,
               AddRows<Record> add_rows) {
  if (task.positions.empty()) return 0;
  int missing = 0;
  bool written = false;
  const bool finished = RunGuarded([&] {
    ExportTable table;
    for (const char* title : header) table.AddCell(title);
    table.EndRow();
    for (size_t i = 0; i < task.positions.size(); ++i) {
      const Record* record = ChosenRecord<Record>(task, task.positions[i]);
      if (record == nullptr) {
        ++missing;
        continue;
      }
      add_rows(table, *record, int(i) + 1);
    }
    const std::string data = DomainExport::ToJson(table);
    OutputNames names;
    written = DomainExport::FillTemplate(TemplatePath(), ToUtf8(task.folder) + page.name, data, page.title, names);
  });
  return finished && written ? missing : int(task.positions.size());
}

void AddCall(ExportTable& table, const CallHistory& call, int) {
  DomainExport::AddRow(table, call.name, call.address, call.date, call.duration);
}

void AddContact(ExportTable& table, const Contact& contact, int number) {
  DomainExport::AddRow(table, std::to_string(number), contact.name, contact.organization, contact.department,
                       contact.note, contact.birthday, contact.jobTitle, contact.nickName, contact.creationDate, "-",
                       "-");
  // Nine empty cells, then the property.
  for (const auto& [label, value] : contact.properties) {
    DomainExport::AddRow(table, "", "", "", "", "", "", "", "", "", label, value);
  }
}

void AddConversation(ExportTable& table, const Sms& sms, int number) {
  DomainExport::AddRow(table, std::to_string(number), sms.another, sms.phone, "->", "-", "-", "-");
  for (const std::unique_ptr<Message>& message : sms.messages) {
    // Sent by the owner is any type but 0, all 64 bits counted.
    DomainExport::AddRow(table, "", "", "", "->", message->date, message->type != 0 ? "Sent" : "Received",
                         message->text);
  }
}

void AddNote(ExportTable& table, const Note& note, int) {
  DomainExport::AddRow(table, note.create_date, note.title, note.body);
}

void AddSafari(ExportTable& table, const SafariHistory& item, int) {
  DomainExport::AddRow(table, item.title, item.type, item.url);
}

void AddEvent(ExportTable& table, const Calendar& event, int) {
  DomainExport::AddRow(table, event.title, event.location, event.description, event.url, event.start_date,
                       event.end_date, event.area, event.all_day);
}

void AddReminder(ExportTable& table, const Calendar& reminder, int) {
  DomainExport::AddRow(table, reminder.title, reminder.location, reminder.description, reminder.status,
                       reminder.start_date, reminder.area);
}

// Copies each chosen record's file at `path` into the folder under a safe
// form of its `name`, numbered apart from every file there.
template <class Record>
int ExportMedia(const ExportTask& task, const wxString Record::*name, const wxString Record::*path) {
  const std::string folder = ToUtf8(task.folder) + "/";
  OutputNames names;
  int failures = 0;
  for (int position : task.positions) {
    const Record* record = ChosenRecord<Record>(task, position);
    bool copied = false;
    // A copy that throws counts as failed, and the next one is tried.
    RunGuarded([&] {
      if (record == nullptr) return;
      const std::string source = ToUtf8(record->*path);
      const std::string file = MediaFileName(ToUtf8(record->*name), source);
      copied = !file.empty() && DomainExport::CopyFile(source, folder + file, names);
    });
    if (!copied) ++failures;
  }
  return failures;
}

int ExportKind(const ExportTask& task) {
  switch (task.kind) {
    case KindCallHistory:
      return DomainExport::ExportCallHistory(task);
    case KindContact:
      return DomainExport::ExportContacts(task);
    case KindSms:
      return DomainExport::ExportMessages(task);
    case KindNote:
      return DomainExport::ExportNotes(task);
    case KindSafari:
      return DomainExport::ExportSafari(task);
    case KindCalendar:
      return DomainExport::ExportCalendar(task);
    case KindReminder:
      return DomainExport::ExportReminders(task);
    case KindVoiceMemo:
      return DomainExport::ExportVoiceMemos(task);
    case KindCameraRoll:
      return DomainExport::ExportPhotos(task);
    case KindPhotoStream:
      return DomainExport::ExportPhotoStream(task);
    default:
      return 0;
  }
}

}  // namespace

void DomainExport::RunExport(ExportTask* task) {
  OwedEvent done(ID_EXPORT_DONE);
  int failures = 0;
  // The kinds count their own failures; one that throws on setting out has
  // exported nothing.
  if (!RunGuarded([&] { failures = ExportKind(*task); })) failures = int(task->positions.size());
  wxEvtHandler* handler = task->handler;
  if (wxThreadEvent* event = done.Get()) SetExportFailures(*event, failures);
  // Once the done event is queued, the receiver may end the program: nothing
  // of this task may be touched after it.
  kvDELETE("src/domain/domain_export", 196, task);
  done.Post(handler);
}

void AddCell(ExportTable& table, const wxString& text) { WriteUtf8(text, table.AddCellOfSize(Utf8Size(text))); }

std::string DomainExport::ToJson(const ExportTable& table) { return ToScriptSafeJson(table); }

int DomainExport::ExportCallHistory(const ExportTask& task) {
  return ExportPage<CallHistory>(task, {"/Call History.html", "Call History"},
                                 {"Name", "Phone Number", "Date Time", "Duration"}, &AddCall);
}

int DomainExport::ExportContacts(const ExportTask& task) {
  return ExportPage<Contact>(task, {"/Contacts.html", "Contacts"},
                             {"ID", "Name", "Organization", "Department", "Note", "Birthday", "Job Title", "Nick Name",
                              "Create Date", "Type", "Value"},
                             &AddContact);
}

int DomainExport::ExportMessages(const ExportTask& task) {
  return ExportPage<Sms>(task, {"/Messages.html", "Messages"},
                         {"ID", "Name", "Phone Number", "Message", "Datetime", "Type", "Text"}, &AddConversation);
}

int DomainExport::ExportNotes(const ExportTask& task) {
  return ExportPage<Note>(task, {"/Notes.html", "Notes"}, {"Date Time", "Title", "Contents"}, &AddNote);
}

int DomainExport::ExportSafari(const ExportTask& task) {
  return ExportPage<SafariHistory>(task, {"/Safari.html", "Safari"}, {"Title", "Type", "Url"}, &AddSafari);
}

int DomainExport::ExportCalendar(const ExportTask& task) {
  return ExportPage<Calendar>(task, {"/Calendar.html", "Calendar"},
                              {"Title", "Location", "Description", "Url", "Start Date Time", "End Date Time", "Area",
                               "All Day"},
                              &AddEvent);
}

int DomainExport::ExportReminders(const ExportTask& task) {
  return ExportPage<Calendar>(task, {"/Reminders.html", "Reminders"},
                              {"Title", "Location", "Description", "Status", "Start Date Time", "Area"}, &AddReminder);
}

int DomainExport::ExportVoiceMemos(const ExportTask& task) {
  return ExportMedia<VoiceMemos>(task, &VoiceMemos::name, &VoiceMemos::path);
}

int DomainExport::ExportPhotos(const ExportTask& task) {
  return ExportMedia<Photo>(task, &Photo::file_name, &Photo::path);
}

int DomainExport::ExportPhotoStream(const ExportTask& task) { return ExportPhotos(task); }

}  // namespace app
