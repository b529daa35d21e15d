// The program's scan of the large backup beside the reader alone, per kind and
// for all ten in the scan's order: the reader's QueryKind with plist_free, and
// the program's kind readers into records, delivered as the scan's events and
// stored in the Device, whose freeing is measured apart.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "domain/domain_ib.h"
#include "kind_names.h"
#include "large_backup_fixture.h"
#include "util/task_events.h"

namespace {

using app::DomainIB;
using Clock = std::chrono::steady_clock;

// Each iteration lists the backups afresh twice, which reads the
// 200,000-record manifest, so a fixed few keep a run short.
constexpr int kIterations = 5;
constexpr int kRepetitions = 5;

// A fresh list of backups from the reader, so that cached readers do their
// whole work, and the Device of the large backup on it.
class FreshDevices {
 public:
  FreshDevices() : devices_(DomainIB::ListBackups()) {}
  ~FreshDevices() { DomainIB::ReleaseBackups(devices_); }
  FreshDevices(const FreshDevices&) = delete;
  FreshDevices& operator=(const FreshDevices&) = delete;

  // NULL when the reader did not find the large backup.
  app::Device* large() const {
    for (const auto& device : devices_) {
      if (bench::LargeBackup::Get().folder() == device->entry->folder) return device.get();
    }
    return nullptr;
  }

 private:
  app::DeviceList devices_;
};

// Stores each kind event's list in the Device, as the data-kind screen does.
class KindReceiver : public wxEvtHandler {
 public:
  explicit KindReceiver(app::Device& device) : device_(device) { Bind(wxEVT_THREAD, &KindReceiver::OnKind, this); }

 private:
  void OnKind(wxThreadEvent& event) { device_.kind_lists.at(size_t(event.GetId())).reset(app::KindListOf(event)); }

  app::Device& device_;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing {
  long items = -1;  // -1: the backup or one of its kind lists was missing
  double workMs = 0;
  double freeMs = 0;  // freeing the kind lists that the work stored
};

// `work` on the large backup's Device of a fresh list; the listing and its
// release are outside both times. `work` returns the items it saw, or -1.
template <class Work>
Timing TimeOnFreshList(const Work& work) {
  Timing timing;
  FreshDevices devices;
  app::Device* device = devices.large();
  if (device == nullptr) return timing;
  Clock::time_point start = Clock::now();
  timing.items = work(*device);
  timing.workMs = MillisecondsSince(start);
  start = Clock::now();
  for (auto& list : device->kind_lists) list.reset();
  timing.freeMs = MillisecondsSince(start);
  return timing;
}

// Each iteration times the reader, then the program, so that a change in the
// machine's load reaches both. The program's time is the benchmark's; the
// counters give the reader's, the ratio, and the ratio with the freeing.
template <class Reader, class Program>
void Compare(benchmark::State& state, const Reader& reader, const Program& program) {
  double readerMs = 0;
  double programMs = 0;
  double freeMs = 0;
  long items = 0;
  for (auto _ : state) {
    const Timing a = TimeOnFreshList(reader);
    const Timing b = TimeOnFreshList(program);
    if (a.items < 0 || b.items != a.items) {
      state.SkipWithError("the program's records do not match the reader's items");
      return;
    }
    state.SetIterationTime(b.workMs / 1e3);
    readerMs += a.workMs;
    programMs += b.workMs;
    freeMs += b.freeMs;
    items = b.items;
  }
  state.counters["items"] = double(items);
  state.counters["reader_ms"] = benchmark::Counter(readerMs, benchmark::Counter::kAvgIterations);
  state.counters["free_ms"] = benchmark::Counter(freeMs, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = programMs / readerMs;
  state.counters["ratio_freed"] = (programMs + freeMs) / readerMs;
}

long ReaderKind(app::Device& device, KindCode code) {
  plist_t result = DomainIB::Service()->QueryKind(device.entry, code);
  const long items = result == nullptr ? 0 : long(plist_array_get_size(result));
  plist_free(result);
  return items;
}

// The items of the Device's lists of `codes`; -1 when one has not arrived.
template <class Codes>
long ItemsArrived(const app::Device& device, const Codes& codes) {
  long items = 0;
  for (KindCode code : codes) {
    if (device.kind_lists[code] == nullptr) return -1;
    items += long(device.kind_lists[code]->size());
  }
  return items;
}

long ProgramKind(app::Device& device, KindCode code) {
  KindReceiver receiver(device);
  receiver.QueueEvent(app::NewKindEvent(int(code), DomainIB::ReadKind(&device, code)));
  wxTheApp->ProcessPendingEvents();
  return ItemsArrived(device, std::array<KindCode, 1>{code});
}

long ReaderScan(app::Device& device) {
  long items = 0;
  for (KindCode code : DomainIB::kScanOrder) items += ReaderKind(device, code);
  return items;
}

// The scan task's own body, run here on the benchmark's thread.
long ProgramScan(app::Device& device) {
  KindReceiver receiver(device);
  auto* record = new app::TaskRecord();
  record->device = &device;
  record->handler = &receiver;
  DomainIB::RunScan(record);
  wxTheApp->ProcessPendingEvents();
  return ItemsArrived(device, DomainIB::kScanOrder);
}

template <class Reader, class Program>
void Register(const std::string& name, Reader reader, Program program) {
  benchmark::RegisterBenchmark(("AppScan/" + name).c_str(),
                               [reader, program](benchmark::State& state) { Compare(state, reader, program); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kIterations)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
  // A console application is all the scan needs: its events are queued and
  // processed without a display.
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  bench::LargeBackup::Get();  // before the first listing, which looks where it points
  DomainIB::CreateService();
  for (const bench::NamedKind& kind : bench::kKinds) {
    const KindCode code = kind.code;
    Register(
        kind.name, [code](app::Device& device) { return ReaderKind(device, code); },
        [code](app::Device& device) { return ProgramKind(device, code); });
  }
  Register("WholeScan", ReaderScan, ProgramScan);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DomainIB::FreeService();
  return 0;
}
