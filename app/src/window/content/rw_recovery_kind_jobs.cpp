// RwRecoveryKindWindow's jobs: the scan, the thumbnail runs and the exports,
// counted for the gauge and Back and run as tasks of the frame's counter;
// the kind lists as they arrive, the photo grids filled batch by batch, and
// Recover.
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "domain/domain_export.h"
#include "domain/domain_ib.h"
#include "util/app_util.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "window/content/kind_columns.h"
#include "window/content/kind_records.h"
#include "window/content/photo_cells.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/folder_dialog.h"
#include "window/window_host.h"

namespace app {
namespace {

// A scan counts one job per kind list it delivers.
constexpr int kScanJobs = int(Device::kKindCount);

// The two numbers of a batch's "first:last"; 0 for a part that is no number.
std::pair<int, int> BatchRange(const wxString& text) {
  const wxArrayString parts = wxSplit(text, ':', '\\');
  long first = 0;
  long last = 0;
  if (!parts.empty() && !parts[0].ToLong(&first)) first = 0;
  if (parts.size() > 1 && !parts[1].ToLong(&last)) last = 0;
  return {int(first), int(last)};
}

}  // namespace

TaskCounter* RwRecoveryKindWindow::Tasks() const {
  WindowHost* host = WindowHost::Of(this);
  return host != nullptr ? &host->Tasks() : nullptr;
}

const std::atomic<bool>* RwRecoveryKindWindow::StopFlag() const {
  TaskCounter* tasks = Tasks();
  return tasks != nullptr ? &tasks->StopFlag() : nullptr;
}

template <class Record>
bool RwRecoveryKindWindow::StartTask(Record* record, void (*body)(Record*)) {
  TaskCounter* tasks = Tasks();
  if (tasks == nullptr) {
    delete record;
    return false;
  }
  return tasks->Start(record, body);
}

void RwRecoveryKindWindow::EndTask() {
  if (TaskCounter* tasks = Tasks()) tasks->End();
}

bool RwRecoveryKindWindow::RunModal(const std::function<void()>& loop) {
  WindowHost* host = WindowHost::Of(this);
  if (host == nullptr) {
    loop();
    return true;
  }
  return host->RunModal(loop);
}

void RwRecoveryKindWindow::StartScan() {
  back_button_->Disable();
  // The gauge keeps what it shows until the first list arrives.
  const int gauge_before = gauge_->GetValue();
  pending_jobs_ += kScanJobs;
  total_jobs_ += kScanJobs;
  auto* record = new TaskRecord();
  record->device = device_;
  record->handler = GetEventHandler();
  record->stop = StopFlag();
  if (!StartTask(record, &DomainIB::RunScan)) UndoJobs(kScanJobs, gauge_before);
}

void RwRecoveryKindWindow::JobStart() {
  ++pending_jobs_;
  ++total_jobs_;
  gauge_->SetValue((total_jobs_ - pending_jobs_) * 100 / total_jobs_);
}

void RwRecoveryKindWindow::JobDone() {
  if (pending_jobs_ <= 0) return;
  --pending_jobs_;
  if (pending_jobs_ == 0) {
    back_button_->Enable(true);
    total_jobs_ = 0;
  }
  gauge_->SetValue(total_jobs_ == 0 ? 100 : (total_jobs_ - pending_jobs_) * 100 / total_jobs_);
}

void RwRecoveryKindWindow::UndoJobs(int count, int gauge_before) {
  pending_jobs_ -= count;
  total_jobs_ -= count;
  if (pending_jobs_ <= 0) {
    pending_jobs_ = 0;
    total_jobs_ = 0;
    back_button_->Enable(true);
  }
  gauge_->SetValue(gauge_before);
}

void RwRecoveryKindWindow::OnKindLoaded(wxThreadEvent& event) {
  const int kind = event.GetId();
  std::unique_ptr<KindList> list(KindListOf(event));
  if (list == nullptr) list = std::make_unique<KindList>(KindCode(kind));
  // Back stays disabled during the scan, so the Device shown is the one scanned.
  if (device_ != nullptr) {
    const int count = int(list->size());
    device_->kind_lists[kind] = std::move(list);
    SetKindLabel(kind_items_[kind], KindLabel(kind), count);
    if (kind == KindCallHistory) SelectKind(KindCallHistory);
  }
  JobDone();
  if (kind == int(DomainIB::kScanOrder.back())) EndTask();
}

void RwRecoveryKindWindow::LoadPhotoGridOnce(int kind) {
  bool& loaded = kind == KindCameraRoll ? camera_roll_loaded_ : photos_loaded_;
  if (loaded) return;
  // A run that could not start is tried again at the next selection.
  loaded = LoadPhotoGrid(*ListOf(kind));
}

bool RwRecoveryKindWindow::LoadPhotoGrid(KindList& photos) {
  // A thumbnail run always reaches the end of its list, and the backup can
  // be shown again only after it: a first thumbnail means they are all there.
  const Photo* first = KindRecord<Photo>(photos, 0);
  if (first != nullptr && first->thumbnail != nullptr) {
    auto* record = new TaskRecord();
    record->view = active_grid_;
    record->photos = &photos;
    std::unique_ptr<wxThreadEvent> fill(NewBatchEvent(0, int(photos.size()) - 1, record));
    OnThumbnailBatch(*fill);
    return true;
  }
  const int gauge_before = gauge_->GetValue();
  JobStart();
  back_button_->Disable();
  auto* record = new TaskRecord();
  record->device = device_;
  record->handler = GetEventHandler();
  record->view = active_grid_;
  record->photos = &photos;
  record->stop = StopFlag();
  if (StartTask(record, &DomainIB::RunThumbnails)) return true;
  UndoJobs(1, gauge_before);
  return false;
}

void RwRecoveryKindWindow::OnThumbnailBatch(wxThreadEvent& event) {
  const std::unique_ptr<TaskRecord> record(BatchRecordOf(event));
  if (record == nullptr || record->photos == nullptr) return;
  auto* grid = dynamic_cast<BvGrid*>(record->view);
  if (PhotoKindOf(grid) < 0) return;
  const auto [first, last] = BatchRange(event.GetString());
  if (first < 0 || last < first || last >= int(record->photos->size())) return;
  DomainIB::MakeBatchBitmaps(*record->photos, first, last, fallback_);
  PlacePhotos(*grid, *record->photos, first, last, thumbnail_bitmaps_);
  // The new photos come unticked: a ticked box would say that Recover takes
  // them.
  if (grid == active_grid_) check_all_->SetValue(false);
}

void RwRecoveryKindWindow::OnThumbnailsDone(wxThreadEvent&) {
  JobDone();
  EndTask();
}

void RwRecoveryKindWindow::OnRecover(wxCommandEvent&) {
  auto task = std::make_unique<ExportTask>();
  task->handler = GetEventHandler();
  task->kind = current_kind_;
  task->list = current_items_;
  task->view = CollectChecked(*task);
  if (task->positions.empty()) {
    RunModal([] { wxMessageBox(_("No item selected!"), GetProductName(), wxOK | wxCENTRE, nullptr); });
    return;
  }
  std::optional<wxString> folder;
  RunModal([this, &folder] { folder = FolderDialog::Choose(this, "Select a output folder"); });
  if (!folder) return;
  task->folder = *folder;
  const int gauge_before = gauge_->GetValue();
  JobStart();
  back_button_->Disable();
  if (!StartTask(task.release(), &DomainExport::RunExport)) UndoJobs(1, gauge_before);
}

wxWindow* RwRecoveryKindWindow::CollectChecked(ExportTask& task) {
  // Nothing shown yet (or since another backup came): nothing to collect.
  if (active_grid_ == nullptr || current_items_ == nullptr) return nullptr;
  if (PhotoKindOf(active_grid_) >= 0) {
    task.positions = TickedPhotos(*active_grid_, int(current_items_->size()) - 1);
  } else if (list_table_->list() == current_items_) {
    task.positions = list_table_->TickedRows();
  }
  return active_grid_;
}

void RwRecoveryKindWindow::OnExportDone(wxThreadEvent& event) {
  const int failures = ExportFailuresOf(event);
  JobDone();
  if (failures > 0) ReportExportFailures(failures);
  EndTask();
}

void RwRecoveryKindWindow::ReportExportFailures(int failures) {
  const wxString text = wxString::Format("%d of the chosen items could not be recovered.", failures);
  // After a close request no box may open: the user still learns of it.
  if (!RunModal([&text] { wxMessageBox(text, GetProductName(), wxOK | wxCENTRE, nullptr); })) {
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
  }
}

}  // namespace app
