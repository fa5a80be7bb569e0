// The dispatch-list preview's image share: the list cut into images of twenty problems, each
// with the batch header, against one picture of every row drawn at once. The cut adds only the
// header per block, so both grow with the problems alike.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Baseline.h"
#include "foundation/media/PLSImageManager.h"
#include "platform/os/Format.h"
#include "rectification/PLSendOrderListOverlookViewController.h"

namespace {

std::shared_ptr<PLSendOrderListOverlookViewController> overlookWith(std::int64_t problems) {
  auto screen = std::make_shared<PLSendOrderListOverlookViewController>();
  screen->batchName = "一期";
  for (std::int64_t i = 0; i < problems; ++i) {
    auto row = PLFetchCommonModel::model();
    row->problemId = i + 1;
    row->problemTitel = os::format("问题%ld：厨房瓷砖破损", static_cast<long>(i));
    row->roomInfo = std::string("1栋1单元101");
    row->reportedTime = 1764547200000LL + i;
    screen->dataArray.push_back(row);
  }
  screen->view()->setFrame(ui::Rect(0, 0, 375, 812));
  screen->view()->layoutIfNeeded();
  return screen;
}

void BM_OverlookShareImages(benchmark::State& state) {
  auto screen = overlookWith(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(screen->shareImageList().size());
}
BENCHMARK(BM_OverlookShareImages)
    ->Arg(45)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

// Every row, header included once, in one picture.
void BM_OverlookOneShot(benchmark::State& state) {
  auto screen = overlookWith(state.range(0));
  std::vector<ui::IndexPath> paths;
  std::vector<double> heights;
  for (std::int64_t row = 0; row <= state.range(0); ++row) {
    paths.push_back(ui::IndexPath::forRow(row, 0));
    heights.push_back(*screen->heightForRowAtIndexPath(screen->tableView(), paths.back()));
  }
  PLSImageManager manager;
  for (auto _ : state)
    benchmark::DoNotOptimize(manager.screenShotForIndexPaths(paths, screen->tableView(), heights));
}
BENCHMARK(BM_OverlookOneShot)
    ->Arg(45)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

[[maybe_unused]] const bool kOverlookCompared45 =
    plbench::compareWithBaseline("BM_OverlookShareImages/45", "BM_OverlookOneShot/45", 1.5);
[[maybe_unused]] const bool kOverlookCompared200 =
    plbench::compareWithBaseline("BM_OverlookShareImages/200", "BM_OverlookOneShot/200", 1.5);

}  // namespace
