// Speed of the manifest reader on a 200,000-record manifest: Load from a
// warm file, and Parse of the bytes in memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kit/backup_kit.h"
#include "mbdb/mbdb.h"
#include "resident_memory.h"

namespace {

constexpr size_t kRecords = 200000;

// The backup folder holding the manifest, written once per run. The records
// and bytes that made it are freed before any measurement, and the resident
// high-water mark restarts, so that the memory figures show the reader alone.
struct ManifestFolder {
  kit::TempDir dir{"manifest-bench"};
  std::string folder = dir.path() + "/";
  double baseMiB = 0;
  ManifestFolder() {
    kit::WriteFile(folder + "Manifest.mbdb", kit::EncodeManifest(kit::RealisticRecords(kRecords, 1)));
    bench::RestartPeakResident();
    baseMiB = bench::ResidentMiB();
  }
};

const ManifestFolder& Folder() {
  static const ManifestFolder folder;
  return folder;
}

void SetRecordCounters(benchmark::State& state, size_t records) {
  state.counters["records"] = static_cast<double>(records);
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ManifestLoad(benchmark::State& state) {
  const std::string& folder = Folder().folder;
  size_t records = 0;
  for (auto _ : state) {
    auto mbdb = std::make_unique<kvib::Mbdb>();
    if (!mbdb->Load(folder.c_str())) state.SkipWithError("the manifest did not load");
    records = mbdb->GetRecords()->size();
    // Freeing the records is not part of reading them.
    state.PauseTiming();
    mbdb.reset();
    state.ResumeTiming();
  }
  SetRecordCounters(state, records);
  // The peak of one Load: each one frees its records before the next starts.
  state.counters["base_rss_MiB"] = Folder().baseMiB;
  state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
}
BENCHMARK(BM_ManifestLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ManifestParse(benchmark::State& state) {
  const std::string bytes = kit::ReadFile(Folder().folder + "Manifest.mbdb");
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t records = 0;
  for (auto _ : state) {
    auto mbdb = std::make_unique<kvib::Mbdb>();
    mbdb->Parse(data, bytes.size());
    records = mbdb->GetRecords()->size();
    state.PauseTiming();
    mbdb.reset();
    state.ResumeTiming();
  }
  SetRecordCounters(state, records);
  state.counters["manifest_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_ManifestParse)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
