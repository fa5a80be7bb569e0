// The address chooser's area tables built from the shipped "province", "cities" and "areas"
// resources: reading and parsing the three files, then the no-choice entries of every level.
// The form builds them once per screen, on the first opening of the chooser.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "platform/os/Bundle.h"
#include "platform/os/Process.h"

namespace {

void BM_AreaTablesFromResources(benchmark::State& state) {
  os::resetProcess();
  os::Bundle::setResourcesPath(
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string());
  for (auto _ : state) {
    auto handle = std::make_shared<PLUpdateCIFInfoHandle>();
    handle->dealLocalDataArray();
    benchmark::DoNotOptimize(handle->areasArray().size());
  }
  os::Bundle::setResourcesPath("");
  os::resetProcess();
}
BENCHMARK(BM_AreaTablesFromResources)->Unit(benchmark::kMicrosecond);

}  // namespace
