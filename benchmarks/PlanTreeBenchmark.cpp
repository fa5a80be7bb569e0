// The plan-template tree of a large template list (40 repair types of 30 processes of 20 crafts,
// 24,000 crafts) against mapping the same entries into records without building the tree: the
// tree should cost little beyond the records themselves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "missions/process/PLMissionProcessHandle.h"

namespace {

constexpr int kTypes = 40;
constexpr int kProcesses = 30;
constexpr int kCrafts = 20;

os::Value makeTemplates() {
  os::Value types = os::Value::array();
  for (int t = 0; t < kTypes; ++t) {
    os::Value processes = os::Value::array();
    for (int p = 0; p < kProcesses; ++p) {
      os::Value crafts = os::Value::array();
      for (int c = 0; c < kCrafts; ++c) {
        const std::string key =
            "C" + std::to_string(t) + "-" + std::to_string(p) + "-" + std::to_string(c);
        crafts.push_back({{"title", "工序" + key}, {"key", key}, {"extra", "1.5"}});
      }
      const std::string key = "P" + std::to_string(t) + "-" + std::to_string(p);
      processes.push_back(
          {{"title", "类型" + key}, {"key", key}, {"maintenanceCraftList", crafts}});
    }
    const std::string key = "T" + std::to_string(t);
    types.push_back({{"title", "维修" + key}, {"key", key}, {"maintenanceProcessList", processes}});
  }
  return types;
}

void BM_PlanTemplateTree(benchmark::State& state) {
  const os::Value templates = makeTemplates();
  for (auto _ : state) {
    auto tree = PLMissionProcessHandle::dealPlanData(templates);
    benchmark::DoNotOptimize(tree.data());
  }
}
BENCHMARK(BM_PlanTemplateTree)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

// Every node mapped into its own record, in one flat list: what any tree of them must cost.
void BM_PlanTemplateRecordsOnly(benchmark::State& state) {
  const os::Value templates = makeTemplates();
  for (auto _ : state) {
    std::vector<std::shared_ptr<PLMissionPPlanRequestModel>> nodes;
    for (const auto& type : templates) {
      nodes.push_back(PLMissionPPlanRequestModel::fromDictionary(type));
      for (const auto& process : type["maintenanceProcessList"]) {
        nodes.push_back(PLMissionPPlanRequestModel::fromDictionary(process));
        for (const auto& craft : process["maintenanceCraftList"])
          nodes.push_back(PLMissionPPlanRequestModel::fromDictionary(craft));
      }
    }
    benchmark::DoNotOptimize(nodes.data());
  }
}
BENCHMARK(BM_PlanTemplateRecordsOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_PlanTemplateTree", "BM_PlanTemplateRecordsOnly", 1.5);

}  // namespace
