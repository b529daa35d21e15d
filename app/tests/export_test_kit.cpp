// Reading export output back with RapidJSON, which undoes every escape, and
// running an export as the data-kind screen does.
#include "export_test_kit.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>

#include "util/task_events.h"
#include "wxtest/wx_test.h"

namespace app {

Rows ParseRows(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.data(), json.size());
  EXPECT_FALSE(document.HasParseError()) << "offset " << document.GetErrorOffset() << " of " << json.substr(0, 200);
  if (document.HasParseError() || !document.IsArray()) return {};
  Rows rows;
  for (const auto& row : document.GetArray()) {
    EXPECT_TRUE(row.IsArray());
    if (!row.IsArray()) return {};
    std::vector<std::string> cells;
    for (const auto& cell : row.GetArray()) {
      EXPECT_TRUE(cell.IsString());
      if (cell.IsString()) cells.emplace_back(cell.GetString(), cell.GetStringLength());
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string PageData(const std::string& page) {
  const std::string start = "var data = ";
  const size_t begin = page.find(start);
  EXPECT_NE(begin, std::string::npos) << "no data in the page";
  if (begin == std::string::npos) return {};
  const size_t end = page.find(";\n</script>", begin);
  EXPECT_NE(end, std::string::npos) << "the data's script does not end after it";
  return page.substr(begin + start.size(), end - begin - start.size());
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

ExportTask MakeTask(int kind, const KindList& list, std::vector<int> positions, const std::string& folder) {
  ExportTask task;
  task.kind = kind;
  task.list = &list;
  task.positions = std::move(positions);
  task.folder = wxString::FromUTF8(folder);
  return task;
}

ExportRunner::ExportRunner() { Bind(wxEVT_THREAD, &ExportRunner::OnDone, this); }

int ExportRunner::Run(int kind, const KindList& list, std::vector<int> positions, const std::string& folder) {
  auto* task = new ExportTask(MakeTask(kind, list, std::move(positions), folder));
  task->handler = this;
  const size_t done = failures_.size();
  EXPECT_TRUE(tasks_.Start(task, &DomainExport::RunExport));
  EXPECT_TRUE(wxtest::PumpUntil([&] { return failures_.size() > done; }));
  EXPECT_EQ(tasks_.Pending(), 0);
  return failures_.size() > done ? failures_.back() : -1;
}

void ExportRunner::OnDone(wxThreadEvent& event) {
  EXPECT_EQ(event.GetId(), ID_EXPORT_DONE);
  failures_.push_back(ExportFailuresOf(event));
  tasks_.End();
}

}  // namespace app
