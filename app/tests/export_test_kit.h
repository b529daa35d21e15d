// What the export tests share: reading the rows back out of a data text or a
// written page, listing what an export left in a folder, and running an
// export as a task.
#pragma once

#include <string>
#include <vector>

#include <wx/event.h>

#include "domain/domain_export.h"
#include "util/task_counter.h"

namespace app {

using Rows = std::vector<std::vector<std::string>>;

// The rows of a data text; a text that is not one JSON array of arrays of
// strings fails the test and gives no rows.
Rows ParseRows(const std::string& json);

// The data text of a written page: what follows "var data = " up to the end
// of its script.
std::string PageData(const std::string& page);

// The names in `folder`, hidden ones included, sorted.
std::vector<std::string> ListFolder(const std::string& folder);

// An ExportTask of `kind` over `list`, choosing `positions`, into `folder`.
ExportTask MakeTask(int kind, const KindList& list, std::vector<int> positions, const std::string& folder);

// Runs exports as the data-kind screen does: a counted task whose done event
// ends it.
class ExportRunner : public wxEvtHandler {
 public:
  ExportRunner();

  // One export to its done event: the failure count it carried, or -1 when
  // none came. The task count is back to 0 after it.
  int Run(int kind, const KindList& list, std::vector<int> positions, const std::string& folder);

 private:
  void OnDone(wxThreadEvent& event);

  TaskCounter tasks_;
  std::vector<int> failures_;
};

}  // namespace app
