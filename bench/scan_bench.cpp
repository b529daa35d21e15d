// The whole scan of the large backup: a fresh ScanBackups with its manifest,
// all ten QueryKind calls and FreeBackups, with the peak resident memory,
// beside the baseline of the nine files it reads and libplist's part of it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "baseline.h"
#include "ib/ib_info.h"
#include "large_backup_fixture.h"
#include "plist_recipe.h"
#include "resident_memory.h"

namespace {

void BM_WholeScan(benchmark::State& state) {
  bench::LargeBackup::Get();
  bench::RestartPeakResident();
  size_t items = 0;
  for (auto _ : state) {
    items = 0;
    bench::FreshScan scan;
    for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) {
      plist_t result = kvib::QueryKind(scan.entry(), code);
      if (result != nullptr) items += plist_array_get_size(result);
      plist_free(result);
    }
    scan.Free();
  }
  state.counters["items"] = double(items);
  state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
}
BENCHMARK(BM_WholeScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ten results built anew from plain values and freed, one after the
// other as the scan makes them: libplist's part of the whole.
void BM_WholePlistOnly(benchmark::State& state) {
  std::vector<bench::PlistRecipe> recipes;
  {
    bench::FreshScan scan;
    for (KindCode code = KindCallHistory; code <= KindPhotoStream; ++code) {
      plist_t result = kvib::QueryKind(scan.entry(), code);
      if (result != nullptr) recipes.push_back(bench::TakeApart(result));
      plist_free(result);
    }
  }
  for (auto _ : state) {
    for (const bench::PlistRecipe& recipe : recipes) plist_free(bench::Build(recipe));
  }
}
BENCHMARK(BM_WholePlistOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeBaseline(benchmark::State& state) {
  const std::string& folder = bench::LargeBackup::Get().folder();
  const std::vector<bench::Source> sources = bench::AllSources();
  for (auto _ : state) {
    size_t bytes = 0;
    for (const bench::Source& source : sources) bytes += bench::RunBaseline(folder, source);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_WholeBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
