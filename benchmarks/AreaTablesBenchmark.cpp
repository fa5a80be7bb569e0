// The address chooser's area tables built from the shipped "province", "cities" and "areas"
// resources: reading and parsing the three files, then the no-choice entries of every level.
// The form builds them once per screen, on the first opening of the chooser. Measured beside the
// same work over small tables (40 cities, 67 districts): the shipped tables cover the whole
// country, and the work grows with their entries, not faster.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchmarks/AreaTableResources.h"
#include "benchmarks/Baseline.h"
#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "platform/os/Bundle.h"
#include "platform/os/Process.h"

namespace {

void buildTables(benchmark::State& state, const std::string& resources) {
  os::resetProcess();
  os::Bundle::setResourcesPath(resources);
  size_t entries = 0;
  for (auto _ : state) {
    auto handle = std::make_shared<PLUpdateCIFInfoHandle>();
    handle->dealLocalDataArray();
    entries = handle->provincesArray().size() + handle->citiesArray().size() +
              handle->areasArray().size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
  os::Bundle::setResourcesPath("");
  os::resetProcess();
}

void BM_AreaTablesFromResources(benchmark::State& state) {
  buildTables(state, plbench::shippedResources());
}
void BM_AreaTablesFromSmallResources(benchmark::State& state) {
  buildTables(state, plbench::smallAreaResources());
}

// Built, the shipped tables hold about 16 times the small tables' entries (3,773 against 240,
// the no-choice entries included; the "entries" counter shows them): the aim is that the work
// grows no faster than they do.
[[maybe_unused]] const bool kAreaTablesCompared = plbench::compareWithBaseline(
    "BM_AreaTablesFromResources", "BM_AreaTablesFromSmallResources", 16);

}  // namespace

BENCHMARK(BM_AreaTablesFromSmallResources)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_AreaTablesFromResources)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
