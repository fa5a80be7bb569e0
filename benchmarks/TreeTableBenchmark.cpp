// A whole check list in the tree table: 20 disciplines of 50 items of 50 records (51,020 nodes)
// set into the table, then every discipline opened and closed again in turn, with the visible
// cells laid out after each tap, against the naive form of the same table (below).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "benchmarks/Baseline.h"
#include "ui/widgets/PLMultiLevelTableView.h"
#include "ui/widgets/PLNodeCell.h"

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

// The same view work done the naive way: the same table, cells and row height, but after each
// tap the visible rows are rebuilt by walking the whole node list and the table is reloaded in
// full (every visible cell configured again) instead of inserting or deleting the changed rows.
// Its set-up groups the nodes by parent as the widget does and derives what the cells show
// (level, leaf), so that the two differ in how a tap updates the rows.
class NaiveTree final : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit NaiveTree(const std::vector<std::shared_ptr<PLNodeModel>>& nodes) : nodes_(nodes) {
    std::unordered_map<std::string_view, std::vector<size_t>> byParent;
    for (size_t i = 0; i < nodes.size(); ++i) byParent[nodes[i]->parentID].push_back(i);
    parent_.assign(nodes.size(), kNone);
    std::vector<bool> hasChildren(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i) {
      auto found = byParent.find(nodes[i]->childrenID);
      if (found == byParent.end()) continue;
      hasChildren[i] = true;
      for (size_t child : found->second) parent_[child] = i;
    }
    // The list holds every parent before its children.
    for (size_t i = 0; i < nodes.size(); ++i) {
      auto& node = *nodes[i];
      node.root = parent_[i] == kNone;
      node.leaf = !hasChildren[i];
      node.level = node.root ? 1 : nodes[parent_[i]]->level + 1;
    }
    rebuild();
  }

  void rebuild() {
    rows_.clear();
    shown_.assign(nodes_.size(), false);
    for (size_t i = 0; i < nodes_.size(); ++i) {
      const size_t p = parent_[i];
      if (p != kNone && !(shown_[p] && nodes_[p]->expand)) continue;
      shown_[i] = true;
      rows_.push_back(nodes_[i]);
    }
  }
  void tap(ui::TableView& table, int64_t row) {
    auto& node = *rows_[static_cast<size_t>(row)];
    node.expand = !node.expand;
    rebuild();
    table.reloadData();
  }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell =
        std::dynamic_pointer_cast<PLNodeCell>(table.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) cell = std::make_shared<PLNodeCell>(ui::TableViewCellStyle::Default, "cell");
    cell->rect = ui::Rect(0, 0, table.bounds().width(), PLMultiLevelTableView::kRowHeight);
    cell->setNode(rows_[static_cast<size_t>(path.row)]);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return PLMultiLevelTableView::kRowHeight;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  const std::vector<std::shared_ptr<PLNodeModel>>& nodes_;
  std::vector<size_t> parent_;
  std::vector<bool> shown_;
  std::vector<std::shared_ptr<PLNodeModel>> rows_;
};

void BM_TreeNaiveReload(benchmark::State& state) {
  auto nodes = makeTree();
  for (auto _ : state) {
    auto table =
        std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 600), ui::TableViewStyle::Plain);
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    auto tree = std::make_shared<NaiveTree>(nodes);
    table->setDataSource(tree);
    table->setDelegate(tree);
    table->layoutIfNeeded();
    for (int d = 0; d < kDisciplines; ++d) {
      tree->tap(*table, d);  // open
      table->layoutIfNeeded();
      tree->tap(*table, d);  // close
      table->layoutIfNeeded();
    }
    benchmark::DoNotOptimize(table->numberOfRowsInSection(0));
  }
}

const bool kPaired =
    plbench::compareWithBaseline("BM_TreeTableOpenClose", "BM_TreeNaiveReload", 0.8);

}  // namespace

BENCHMARK(BM_TreeNaiveReload)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_TreeTableOpenClose)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
