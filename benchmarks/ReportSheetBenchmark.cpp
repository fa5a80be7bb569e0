// A large repair spreadsheet (3,000 projects of eight columns): one scroll step of the grid, with
// the header, totals and name column following it, and a sort by a column title, each against a
// baseline in the same run (below).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/Baseline.h"
#include "platform/os/TextNumber.h"
#include "workbench/report_forms/PLHomeFormDataRepairView.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"

namespace {

constexpr int kProjects = 3000;
constexpr int kColumns = 8;

PLHomeFormDataSortableView::Rows makeRows() {
  PLHomeFormDataSortableView::Rows rows;
  for (int i = 0; i <= kProjects; ++i) {  // the last one is the total
    auto row = PLReportFormExcelRepairModel::model();
    row->projectName = "P" + std::to_string(i);
    row->unfinishedNum = std::to_string((i * 7919) % 1000);
    row->offTheStocksNum = std::to_string((i * 104729) % 500);
    row->setAverageProcessingTime(std::to_string((i * 31) % 97) + ".5");
    row->setShutdownRate(std::to_string((i * 13) % 100));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::shared_ptr<PLHomeFormDataRepairView> makeSheet() {
  auto sheet = std::make_shared<PLHomeFormDataRepairView>(ui::Rect(0, 0, 375, 600));
  sheet->setRows(makeRows());
  sheet->layoutIfNeeded();
  sheet->contentCollectionView().layoutIfNeeded();
  return sheet;
}

// One step of 40 points down and 20 across, back and forth over the middle of the grid.
void BM_ReportSheetScrollStep(benchmark::State& state) {
  auto sheet = makeSheet();
  auto& grid = sheet->contentCollectionView();
  bool forth = true;
  for (auto _ : state) {
    grid.setContentOffset(forth ? ui::Point{100, 60000} : ui::Point{80, 60040});
    grid.layoutIfNeeded();
    sheet->leftTableView().layoutIfNeeded();
    sheet->topCollectionView().layoutIfNeeded();
    forth = !forth;
  }
  benchmark::DoNotOptimize(grid.visibleCells().size());
}

// What any implementation of the step must do under the grid's contract (every bounds change
// places every cell again, in one pass): fill the list of all cells' frames, refilling the same
// records, and then set the texts of the cells on screen (5 columns of 14 rows).
void BM_ReportSheetFramePassOnly(benchmark::State& state) {
  const auto rows = makeRows();
  std::vector<ui::LayoutAttributesPtr> records;
  std::vector<std::string> shown(5 * 14);
  for (auto _ : state) {
    size_t used = 0;
    for (int r = 0; r < kProjects; ++r)
      for (int c = 0; c < kColumns; ++c, ++used) {
        const auto path = ui::IndexPath::forItem(c, r);
        if (used == records.size())
          records.push_back(ui::CollectionViewLayoutAttributes::forCell(path));
        records[used]->indexPath = path;
        records[used]->frame = ui::Rect(85.0 * c, 40.0 * r, 85, 40);
      }
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto& row = static_cast<const PLReportFormExcelRepairModel&>(*rows[1500 + i / 5]);
      shown[i] = row.unfinishedNum.value_or("");
    }
    benchmark::DoNotOptimize(records.data());
    benchmark::DoNotOptimize(shown.data());
  }
}

// A tap on the "平均处理时长" title: the rows sorted by their whole-number reading, the header,
// name column and grid reloaded and laid out.
void BM_ReportSheetSort(benchmark::State& state) {
  auto sheet = makeSheet();
  ui::CollectionView& top = sheet->topCollectionView();
  for (auto _ : state) {
    sheet->didSelectItemAtIndexPath(top, ui::IndexPath::forItem(6, 0));
    sheet->layoutIfNeeded();
    sheet->contentCollectionView().layoutIfNeeded();
    sheet->leftTableView().layoutIfNeeded();
  }
  benchmark::DoNotOptimize(sheet->rows()->front().get());
}

// The same sort written the naive way: the comparison reads both rows' values every time it
// compares them, then the same parts are reloaded and laid out.
void BM_ReportSheetNaiveSort(benchmark::State& state) {
  auto sheet = makeSheet();
  auto rows = *sheet->rows();
  bool ascending = false;
  auto value = [](const std::shared_ptr<PLRootModel>& row) {
    const auto* record = dynamic_cast<const PLReportFormExcelRepairModel*>(row.get());
    const auto reading = record ? record->averageProcessingTime() : std::nullopt;
    return reading ? os::textDoubleValue(*reading) : 0.0;
  };
  for (auto _ : state) {
    ascending = !ascending;
    std::stable_sort(rows.begin(), rows.end() - 1, [&](const auto& a, const auto& b) {
      return ascending ? value(a) < value(b) : value(a) > value(b);
    });
    sheet->setRows(rows);
    sheet->topCollectionView().reloadData();
    sheet->layoutIfNeeded();
    sheet->contentCollectionView().layoutIfNeeded();
    sheet->leftTableView().layoutIfNeeded();
  }
  benchmark::DoNotOptimize(rows.front().get());
}

[[maybe_unused]] const bool kScrollCompared =
    plbench::compareWithBaseline("BM_ReportSheetScrollStep", "BM_ReportSheetFramePassOnly", 3.0);
[[maybe_unused]] const bool kSortCompared =
    plbench::compareWithBaseline("BM_ReportSheetSort", "BM_ReportSheetNaiveSort", 0.5);

}  // namespace

BENCHMARK(BM_ReportSheetFramePassOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_ReportSheetScrollStep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_ReportSheetNaiveSort)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_ReportSheetSort)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
