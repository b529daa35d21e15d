// The data-kind screen's own cases, in the program started in-process on the
// large backup, which is chosen on the backup list: the scan with the
// longest gap of a 10 ms timer; the showing of Call History (100,000 calls)
// beside the program's read of that kind, and the memory it adds beside
// what the records take; switching among four kinds beside a plain repaint
// of the screen; the camera roll (40,000 files that are no
// pictures) beside the thumbnail task alone, with the grid's cost per batch
// early and late; and the memory of 5,000 real photos' thumbnails, filled
// and scrolled from end to end.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "apptest/program_moves.h"
#include "domain/domain_ib.h"
#include "domain/photo_thumbnail.h"
#include "kind_screen_bench.h"
#include "kind_screen_program.h"
#include "kit/backup_kit.h"
#include "kit/sample_pictures.h"
#include "kv_ib.h"
#include "large_backup_fixture.h"
#include "resident_memory.h"
#include "util/task_events.h"

namespace bench::screen {
namespace {

using app::MainFrameIDeviceBackup;
using app::RwRecoveryKindWindow;
using app::SelectKind;

// The program's read of call history on a fresh backup list, as app_scan_bench times it.
double ReadCallHistoryMs(long* items) {
  app::DeviceList devices = app::DomainIB::ListBackups();
  double ms = -1;
  for (const auto& device : devices) {
    if (LargeBackup::Get().folder() != device->entry->folder) continue;
    const Clock::time_point start = Clock::now();
    std::unique_ptr<app::KindList> list(app::DomainIB::ReadCallHistory(device.get()));
    ms = MillisecondsSince(start);
    *items = long(list->size());
  }
  app::DomainIB::ReleaseBackups(devices);
  return ms;
}


// Each iteration is a whole scan in a program window of its own, on a fresh
// list.
void ScanCase(benchmark::State& state) {
  double scan_ms = 0;
  double longest_gap_ms = 0;
  for (auto _ : state) {
    MainFrameIDeviceBackup* frame = OpenFrame();
    app::Device* device = frame != nullptr ? LargeDevice(*frame) : nullptr;
    if (device == nullptr) {
      if (frame != nullptr) CloseFrame(frame);
      state.SkipWithError("the large backup is missing");
      return;
    }
    const ScanFigures figures = Scan(*frame, *device);
    state.SetIterationTime(figures.scan_ms / 1e3);
    scan_ms += figures.scan_ms;
    longest_gap_ms = std::max(longest_gap_ms, figures.longest_gap_ms);
    CloseFrame(frame);
  }
  state.counters["longest_gap_ms"] = longest_gap_ms;
  state.counters["gap_ratio"] = longest_gap_ms / (scan_ms / double(state.iterations()));
}

// Selection of Call History to the screen painted, after another kind,
// beside the program's read of the kind, in each iteration.
void CallHistoryShowCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  double read_ms = 0;
  double show_ms = 0;
  long items = 0;
  for (auto _ : state) {
    read_ms += ReadCallHistoryMs(&items);
    SelectKind(scene->screen(), KindVoiceMemo);
    PaintNow(scene->screen());
    const double ms = ShowMs(scene->screen(), KindCallHistory);
    show_ms += ms;
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["rows"] = scene->screen().list_grid()->GetNumberRows();
  state.counters["items"] = double(items);
  state.counters["read_ms"] = benchmark::Counter(read_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = show_ms / read_ms;
  state.counters["first_ms"] = scene->first_call_history_ms();
}

// Each switch to the next of four kinds, painted, beside a plain repaint of
// the screen in each iteration.
void SwitchCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  const int kinds[] = {KindContact, KindNote, KindSms, KindCallHistory};
  RwRecoveryKindWindow& screen = scene->screen();
  SelectKind(screen, KindCallHistory);
  PaintNow(screen);
  double repaint_ms = 0;
  double switch_ms = 0;
  double worst = 0;
  size_t next = 0;
  for (auto _ : state) {
    const double plain = RepaintMs(screen);
    const double ms = ShowMs(screen, kinds[next++ % std::size(kinds)]);
    repaint_ms += plain;
    switch_ms += ms;
    worst = std::max(worst, ms / plain);
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["repaint_ms"] = benchmark::Counter(repaint_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = switch_ms / repaint_ms;
  state.counters["worst_ratio"] = worst;
}

// What showing Call History adds to the resident memory, beside what reading
// its records adds.
void CallHistoryMemoryCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  RwRecoveryKindWindow& screen = scene->screen();
  double records_mib = 0;
  double shown_mib = 0;
  for (auto _ : state) {
    app::DeviceList devices = app::DomainIB::ListBackups();
    RestartPeakResident();
    const double before_read = ResidentMiB();
    std::unique_ptr<app::KindList> list;
    for (const auto& device : devices) {
      if (LargeBackup::Get().folder() == device->entry->folder) list.reset(app::DomainIB::ReadCallHistory(device.get()));
    }
    RestartPeakResident();
    records_mib = ResidentMiB() - before_read;
    list.reset();
    app::DomainIB::ReleaseBackups(devices);

    SelectKind(screen, KindVoiceMemo);
    PaintNow(screen);
    RestartPeakResident();
    const double before_show = ResidentMiB();
    const double ms = ShowMs(screen, KindCallHistory);
    RestartPeakResident();
    shown_mib = ResidentMiB() - before_show;
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["records_mib"] = records_mib;
  state.counters["shown_mib"] = shown_mib;
  state.counters["ratio"] = shown_mib / records_mib;
}

// Receives a thumbnail run and keeps nothing of it.
class DiscardingReceiver : public wxEvtHandler {
 public:
  DiscardingReceiver() { Bind(wxEVT_THREAD, &DiscardingReceiver::OnThread, this); }

 private:
  void OnThread(wxThreadEvent& event) {
    if (event.GetId() == app::ID_THUMB_BATCH) delete app::BatchRecordOf(event);
  }
};

void ForgetThumbnails(app::KindList& photos) {
  for (size_t i = 0; i < photos.size(); ++i) app::RecordAt<app::Photo>(photos, i)->thumbnail.reset();
}

// The thumbnail task's body alone on this thread, its batches discarded.
double RunThumbnailsMs(app::KindList& photos) {
  ForgetThumbnails(photos);
  DiscardingReceiver receiver;
  auto* record = new app::TaskRecord();
  record->handler = &receiver;
  record->photos = &photos;
  const Clock::time_point start = Clock::now();
  app::DomainIB::RunThumbnails(record);
  const double ms = MillisecondsSince(start);
  receiver.ProcessPendingEvents();
  return ms;
}


// Selection of a photo kind until its grid is filled, beside the task alone.
double FillMs(MainFrameIDeviceBackup& frame, int kind) {
  const Clock::time_point start = Clock::now();
  SelectKind(*frame.kind_window(), kind);
  PumpUntil([&frame] { return Idle(frame); });
  return MillisecondsSince(start);
}

void CameraRollCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  app::KindList& photos = *scene->device().kind_lists[KindCameraRoll];
  double task_ms = 0;
  double fill_ms = 0;
  double first_batches_ms = 0;
  double last_batches_ms = 0;
  for (auto _ : state) {
    task_ms += RunThumbnailsMs(photos);
    ForgetThumbnails(photos);
    ShowAgain(scene->frame(), scene->device());
    HandlerClock clock(scene->screen());
    const double ms = FillMs(scene->frame(), KindCameraRoll);
    fill_ms += ms;
    state.SetIterationTime(ms / 1e3);
    const std::vector<double>& batches = clock.batch_ms();
    const size_t n = std::min<size_t>(100, batches.size() / 2);
    first_batches_ms += std::accumulate(batches.begin(), batches.begin() + n, 0.0);
    last_batches_ms += std::accumulate(batches.end() - n, batches.end(), 0.0);
  }
  state.counters["photos"] = double(photos.size());
  state.counters["rows"] = scene->screen().camera_roll_grid()->GetNumberRows();
  state.counters["task_ms"] = benchmark::Counter(task_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = fill_ms / task_ms;
  state.counters["first100_ms"] = benchmark::Counter(first_batches_ms, benchmark::Counter::kAvgIterations);
  state.counters["last100_ms"] = benchmark::Counter(last_batches_ms, benchmark::Counter::kAvgIterations);
  state.counters["tail_ratio"] = last_batches_ms / first_batches_ms;
}

constexpr int kRealPhotos = 5000;
// Distinct pictures among them; the others are links to these files.
constexpr int kDistinctPictures = 100;

// A backup's worth of real photos: 1024 by 768 JPEG landscapes drawn by the
// kit, in a temporary folder.
class RealPhotos {
 public:
  RealPhotos() : dir_("kind screen photos") {
    const kit::sample::PictureEncoder encoder;
    for (int i = 0; i < kRealPhotos; ++i) {
      const std::string path = dir_.path() + "/IMG_" + std::to_string(1000 + i) + ".JPG";
      if (i < kDistinctPictures) {
        kit::WriteFile(path, encoder.Draw({1024, 768, uint32_t(i + 1), kit::sample::PictureFormat::Jpeg}));
      } else if (::link(Path(i % kDistinctPictures).c_str(), path.c_str()) != 0) {
        kit::WriteFile(path, kit::ReadFile(Path(i % kDistinctPictures)));
      }
      auto photo = std::make_unique<app::Photo>();
      photo->file_name = wxString::Format("IMG_%d.JPG", 1000 + i);
      photo->path = wxString::FromUTF8(path);
      photos_.Add(std::move(photo));
    }
  }

  // A Device with nothing but these photos as its camera roll.
  std::unique_ptr<app::Device> MakeDevice() {
    auto device = std::make_unique<app::Device>();
    for (KindCode code = 0; code < app::Device::kKindCount; ++code) {
      device->kind_lists[code] = std::make_unique<app::KindList>(code);
    }
    device->kind_lists[KindCameraRoll] = std::make_unique<app::KindList>(std::move(photos_));
    return device;
  }

 private:
  std::string Path(int i) const { return dir_.path() + "/IMG_" + std::to_string(1000 + i) + ".JPG"; }

  kit::TempDir dir_;
  app::KindList photos_{KindCameraRoll};
};

// Scrolls a photo grid from its top to its end a page at a time, painting each.
void ScrollEndToEnd(app::BvGrid& grid) {
  int unit_x = 0;
  int unit_y = 0;
  grid.GetScrollPixelsPerUnit(&unit_x, &unit_y);
  const int page = std::max(1, grid.GetGridWindow()->GetClientSize().y / std::max(unit_y, 1));
  const int end = grid.GetVirtualSize().y / std::max(unit_y, 1);
  for (int y = 0; y <= end; y += page) {
    grid.Scroll(0, y);
    PaintNow(*grid.GetGridWindow());
  }
}

// The resident memory that 5,000 real photos add once their grid has been
// filled and scrolled from end to end, per photo.
void ThumbnailMemoryCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  MainFrameIDeviceBackup& frame = scene->frame();
  double kib_per_photo = 0;
  double thumbnail_kib = 0;
  double bitmaps = 0;
  double rows = 0;
  for (auto _ : state) {
    RealPhotos real;
    std::unique_ptr<app::Device> device = real.MakeDevice();
    PressBack(*frame.kind_window());
    HandOver(frame, *device);
    PumpUntil([&frame] { return Idle(frame); });
    RestartPeakResident();
    const double before = ResidentMiB();
    const double ms = FillMs(frame, KindCameraRoll);
    ScrollEndToEnd(*frame.kind_window()->camera_roll_grid());
    RestartPeakResident();
    kib_per_photo = (ResidentMiB() - before) * 1024 / kRealPhotos;
    bitmaps = double(frame.kind_window()->thumbnail_bitmaps().size());
    rows = frame.kind_window()->camera_roll_grid()->GetNumberRows();
    size_t bytes = 0;
    const app::KindList& photos = *device->kind_lists[KindCameraRoll];
    for (size_t i = 0; i < photos.size(); ++i) {
      const auto& thumbnail = app::RecordAt<app::Photo>(photos, i)->thumbnail;
      if (thumbnail != nullptr) bytes += thumbnail->ByteCount();
    }
    thumbnail_kib = double(bytes) / 1024 / kRealPhotos;
    state.SetIterationTime(ms / 1e3);
    ShowAgain(frame, scene->device());
  }
  state.counters["photos"] = kRealPhotos;
  state.counters["kib_per_photo"] = kib_per_photo;
  state.counters["thumbnail_kib"] = thumbnail_kib;
  state.counters["bitmaps_kept"] = bitmaps;
  state.counters["rows"] = rows;
}

}  // namespace

void RegisterKindCases() {
  benchmark::RegisterBenchmark("KindScreen/Scan", ScanCase)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/CallHistory/Show", CallHistoryShowCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Switch", SwitchCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(40)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/CallHistory/Memory", CallHistoryMemoryCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/CameraRoll/40000", CameraRollCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Thumbnails/Memory/5000", ThumbnailMemoryCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseManualTime();
}

void ReleaseKindCases() {
  KindScene::Release();
  if (app::DomainIB::Service() != nullptr) app::DomainIB::FreeService();
}

}  // namespace bench::screen
