// A whole check list in the tree table: 20 disciplines of 50 items of 50 records (51,020 nodes)
// set into the table, then every discipline opened and closed again in turn, with the visible
// cells laid out after each tap. The baseline does the plainest work that shows the same rows:
// after each tap it walks the whole node list again to rebuild the visible rows, with no table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchmarks/Baseline.h"
#include "ui/widgets/PLMultiLevelTableView.h"

namespace {

constexpr int kDisciplines = 20;
constexpr int kItems = 50;
constexpr int kRecords = 50;

std::vector<std::shared_ptr<PLNodeModel>> makeTree() {
  std::vector<std::shared_ptr<PLNodeModel>> nodes;
  auto add = [&nodes](std::string id, std::string parent) {
    auto node = std::make_shared<PLNodeModel>();
    node->name = id;
    node->childrenID = std::move(id);
    node->parentID = std::move(parent);
    node->check_status = "2";
    nodes.push_back(std::move(node));
  };
  for (int d = 0; d < kDisciplines; ++d) {
    std::string discipline = "d" + std::to_string(d);
    add(discipline, "0");
    for (int i = 0; i < kItems; ++i) {
      std::string item = discipline + "i" + std::to_string(i);
      add(item, discipline);
      for (int r = 0; r < kRecords; ++r) add(item + "r" + std::to_string(r), item);
    }
  }
  return nodes;
}

void BM_TreeTableOpenClose(benchmark::State& state) {
  auto nodes = makeTree();
  for (auto _ : state) {
    auto table = PLMultiLevelTableView::make(ui::Rect(0, 0, 375, 600), nodes, "0", false, nullptr);
    table->layoutIfNeeded();
    for (int d = 0; d < kDisciplines; ++d) {
      table->didSelectRowAtIndexPath(*table, {0, d});  // open: its items appear below it
      table->layoutIfNeeded();
      table->didSelectRowAtIndexPath(*table, {0, d});  // close
      table->layoutIfNeeded();
    }
    benchmark::DoNotOptimize(table->tempNodes().size());
  }
}

// Rebuilds the visible rows from scratch by walking every node below each open top-level node.
void BM_TreeFullWalk(benchmark::State& state) {
  auto nodes = makeTree();
  for (auto _ : state) {
    std::unordered_map<std::string, std::vector<PLNodeModel*>> children;
    for (const auto& node : nodes) children[node->parentID].push_back(node.get());
    std::vector<PLNodeModel*> rows;
    auto rebuild = [&] {
      rows.clear();
      for (auto* top : children["0"]) {
        rows.push_back(top);
        if (!top->expand) continue;
        for (auto* item : children[top->childrenID]) rows.push_back(item);
      }
    };
    rebuild();
    for (int d = 0; d < kDisciplines; ++d) {
      auto* top = children["0"][static_cast<size_t>(d)];
      top->expand = true;
      rebuild();
      top->expand = false;
      rebuild();
    }
    benchmark::DoNotOptimize(rows.size());
  }
}

const bool kPaired = plbench::compareWithBaseline("BM_TreeTableOpenClose", "BM_TreeFullWalk", 2.0);

}  // namespace

BENCHMARK(BM_TreeFullWalk)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_TreeTableOpenClose)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
