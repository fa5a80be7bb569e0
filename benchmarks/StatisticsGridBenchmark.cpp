// The grab statistics grid over a long list (2,000 engineers, five figures each): a reload, which
// lays the whole sheet out once, and a scroll step, which must not lay it out again, each against
// a baseline in the same run (below).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "order_centre/PLHomeOrderCenterExcellFlowLayout.h"
#include "order_centre/PLHomeOrderCenterGatherCollectionViewCell.h"
#include "order_centre/PLOrderCenterStatisticsTotalModel.h"
#include "platform/ui/CollectionView.h"

namespace {

constexpr int kEngineers = 2000;
constexpr int64_t kFigures = 5;

using Rows = std::vector<std::shared_ptr<PLOrderCenterStatisticsTotalModel>>;

Rows makeRows() {
  Rows rows;
  for (int i = 0; i < kEngineers; ++i) {
    auto row = PLOrderCenterStatisticsTotalModel::model();
    row->engineerName = "E" + std::to_string(i);
    row->scrambleCount = (i * 7919) % 100;
    row->complete = (i * 31) % 90;
    row->processing = (i * 13) % 10;
    row->closeRate = static_cast<double>((i * 17) % 100) / 100;
    row->weChatSatisfaction = static_cast<double>((i * 29) % 100) / 100;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Answers the grid as the statistics screens do: five figures per engineer.
class GridSource final : public ui::CollectionViewDataSource {
 public:
  explicit GridSource(const Rows& rows) : rows_(rows) {}
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return kFigures * static_cast<int64_t>(rows_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    auto cell = std::static_pointer_cast<PLHomeOrderCenterGatherCollectionViewCell>(
        view.dequeueReusableCellWithReuseIdentifier("cell", path));
    cell->configure(*rows_[static_cast<size_t>(path.item() / kFigures)], path.item());
    return cell;
  }

 private:
  const Rows& rows_;
};

struct Grid {
  Grid() : rows(makeRows()), source(std::make_shared<GridSource>(rows)) {
    view = std::make_shared<ui::CollectionView>(
        ui::Rect(0, 0, 275, 600), std::make_shared<PLHomeOrderCenterExcellFlowLayout>());
    view->registerClass<PLHomeOrderCenterGatherCollectionViewCell>("cell");
    view->setDataSource(source);
    view->reloadData();
    view->layoutIfNeeded();
  }
  Rows rows;
  std::shared_ptr<GridSource> source;
  std::shared_ptr<ui::CollectionView> view;
};

// A new answer: the whole sheet laid out once and the visible figures set.
void BM_StatisticsGridReload(benchmark::State& state) {
  Grid grid;
  for (auto _ : state) {
    grid.view->reloadData();
    grid.view->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(grid.view->visibleCells().size());
}

// One step of 40 points, back and forth over the middle of the sheet.
void BM_StatisticsGridScrollStep(benchmark::State& state) {
  Grid grid;
  bool forth = true;
  for (auto _ : state) {
    grid.view->setContentOffset(forth ? ui::Point{0, 40000} : ui::Point{0, 40040});
    grid.view->layoutIfNeeded();
    forth = !forth;
  }
  benchmark::DoNotOptimize(grid.view->visibleCells().size());
}

// What any layout of the sheet must do once per pass: one frame for every figure.
void BM_StatisticsGridFramePassOnly(benchmark::State& state) {
  std::vector<ui::LayoutAttributesPtr> records;
  records.reserve(kEngineers * kFigures);
  for (auto _ : state) {
    records.clear();
    for (int64_t j = 0; j < kEngineers * kFigures; ++j) {
      auto attributes = ui::CollectionViewLayoutAttributes::forCell(ui::IndexPath::forItem(j, 0));
      attributes->frame = ui::Rect(55.0 * static_cast<double>(j % kFigures),
                                   40.0 * static_cast<double>(j / kFigures), 55, 40);
      records.push_back(std::move(attributes));
    }
    benchmark::DoNotOptimize(records.data());
  }
}

// A reload may cost a few frame passes (the pass, the visible cells); a scroll step far less than
// one pass, since it lays nothing out again.
[[maybe_unused]] const bool kStatisticsReloadCompared =
    plbench::compareWithBaseline("BM_StatisticsGridReload", "BM_StatisticsGridFramePassOnly", 3.0);
[[maybe_unused]] const bool kStatisticsScrollCompared = plbench::compareWithBaseline(
    "BM_StatisticsGridScrollStep", "BM_StatisticsGridFramePassOnly", 0.2);

}  // namespace

BENCHMARK(BM_StatisticsGridFramePassOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_StatisticsGridReload)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_StatisticsGridScrollStep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
