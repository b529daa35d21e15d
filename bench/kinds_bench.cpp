// One benchmark per kind on the large backup, each beside its baseline (the
// same statements through sqlite3_exec, with the largest share of its step
// budget that one of them takes) and the time libplist alone takes to build
// and free an equal result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baseline.h"
#include "ib/ib_info.h"
#include "kind_names.h"
#include "large_backup_fixture.h"
#include "plist_recipe.h"

namespace {

// Each iteration scans afresh, which reads the 200,000-record manifest, so a
// fixed few keep a run short.
constexpr int kKindIterations = 5;

size_t ItemCount(plist_t result) { return result == nullptr ? 0 : plist_array_get_size(result); }

// A fresh list for every iteration, so that cached readers do their whole
// work. Timed: the kind's QueryKind and the plist_free of its result; the
// scan with its manifest, and FreeBackups, are not.
void BM_Kind(benchmark::State& state, KindCode code) {
  size_t items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::FreshScan scan;
    BackupEntry* entry = scan.entry();
    state.ResumeTiming();
    plist_t result = kvib::QueryKind(entry, code);
    items = ItemCount(result);
    plist_free(result);
    state.PauseTiming();
    scan.Free();
    state.ResumeTiming();
  }
  state.counters["items"] = double(items);
}

void BM_Baseline(benchmark::State& state, KindCode code) {
  const std::string& folder = bench::LargeBackup::Get().folder();
  const std::vector<bench::Source> sources = bench::SourcesOf(code);
  for (auto _ : state) {
    size_t bytes = 0;
    for (const bench::Source& source : sources) bytes += bench::RunBaseline(folder, source);
    benchmark::DoNotOptimize(bytes);
  }
  // Untimed: how close the kind's queries come to their step budgets.
  double budget = 0;
  for (const bench::Source& source : sources) budget = std::max(budget, bench::StepBudgetPercent(folder, source));
  state.counters["budget_%"] = budget;
}

// The kind's result built anew from plain values and freed: the part of the
// kind's time that belongs to libplist's allocations.
void BM_PlistOnly(benchmark::State& state, KindCode code) {
  bench::PlistRecipe recipe;
  {
    bench::FreshScan scan;
    plist_t result = kvib::QueryKind(scan.entry(), code);
    if (result != nullptr) recipe = bench::TakeApart(result);
    plist_free(result);
  }
  for (auto _ : state) {
    if (recipe.type == PLIST_NONE) continue;
    plist_free(bench::Build(recipe));
  }
  state.counters["entries"] = double(bench::EntryCount(recipe));
}

}  // namespace

int main(int argc, char** argv) {
  for (const bench::NamedKind& kind : bench::kKinds) {
    const std::string name = kind.name;
    benchmark::RegisterBenchmark(("Kind/" + name).c_str(), BM_Kind, kind.code)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kKindIterations)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Baseline/" + name).c_str(), BM_Baseline, kind.code)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("PlistOnly/" + name).c_str(), BM_PlistOnly, kind.code)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
