// The export of the chosen items of one kind into a folder: one HTML page
// for each text kind, copies of the backed-up files for voice memos and
// photos. Runs as the body of one task on a TaskThread.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <string>
#include <vector>

#include "domain/export_table.h"
#include "domain/kind_obj.h"
#include "domain/output_names.h"

class wxWindow;

namespace app {

// One export request. The export task deletes it; the creator deletes it
// itself when no task starts.
class ExportTask {
 public:
  wxEvtHandler* handler = nullptr;  // receives the done event; not owned
  wxWindow* view = nullptr;         // the grid the items were chosen in; never read here; not owned
  const KindList* list = nullptr;   // the kind list of `kind`; not owned
  wxString folder;                  // the output folder
  int kind = -1;                    // a KindCode
  std::vector<int> positions;       // places in `list` of the chosen items; one outside it fails
};

// Appends a record's text to the row being built, as UTF-8.
void AddCell(ExportTable& table, const wxString& text);
// Appends UTF-8 bytes as they are.
template <class Bytes>
void AddCell(ExportTable& table, const Bytes& bytes) {
  table.AddCell(bytes);
}

class DomainExport {
 public:
  virtual ~DomainExport() = default;

  // The task body: exports task->kind, deletes the task, and then, as its
  // last step, queues ID_EXPORT_DONE carrying the number of chosen items
  // that could not be exported to task->handler.
  static void RunExport(ExportTask* task);

  // The kind's page (kinds 0 to 6) or copies (7 to 9) of the chosen items;
  // each returns the number of those that could not be exported: a position
  // outside the list, or a list of another kind's records, counts as failed,
  // and so does each item whose page or copy failed, also by an exception.
  // Nothing chosen writes nothing.
  static int ExportCallHistory(const ExportTask& task);
  static int ExportContacts(const ExportTask& task);
  static int ExportMessages(const ExportTask& task);
  static int ExportNotes(const ExportTask& task);
  static int ExportSafari(const ExportTask& task);
  static int ExportCalendar(const ExportTask& task);
  static int ExportReminders(const ExportTask& task);
  static int ExportVoiceMemos(const ExportTask& task);
  static int ExportPhotos(const ExportTask& task);
  static int ExportPhotoStream(const ExportTask& task);

  // Appends a row of `cells`, each UTF-8 bytes or a record's text; no
  // cells add nothing.
  template <class... Cells>
  static void AddRow(ExportTable& table, const Cells&... cells) {
    (AddCell(table, cells), ...);
    table.EndRow();
  }
  // The table as a compact JSON array of arrays of strings that can stand
  // inside a page's script (ToScriptSafeJson).
  static std::string ToJson(const ExportTable& table);
  // Writes the page at `page_path`: the template with its first
  // "var data = [];" given `data` and its first "<title></title>" given
  // `title`. The template is read completely before anything is written, and
  // the page appears whole or not at all, under the first free name that
  // `names` gives the path's last part in its folder. True when the page was
  // written with the data; a template without the data marker gives a page
  // without it.
  static bool FillTemplate(const std::string& template_path, const std::string& page_path, const std::string& data,
                           const std::string& title, OutputNames& names);
  // Copies the file at `source` to `destination`, or to the first free name
  // that `names` gives in its folder: the copy appears whole or not at all,
  // and nothing there is replaced. True when it was copied.
  static bool CopyFile(const std::string& source, const std::string& destination, OutputNames& names);
};

}  // namespace app
