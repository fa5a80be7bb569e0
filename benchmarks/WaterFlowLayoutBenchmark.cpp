// Preparing a waterfall layout of many rooms (10 sections of 2,000 items in 3 columns, with
// headers) against the same column filling written out by hand with the records the layout must
// produce (below).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "benchmarks/Baseline.h"
#include "platform/ui/CollectionView.h"
#include "ui/widgets/PLWaterFlowLayout.h"

namespace {

constexpr int64_t kSections = 10;
constexpr int64_t kItems = 2000;

double heightOf(int64_t section, int64_t item) {
  return 40 + static_cast<double>((section * 7 + item * 13) % 60);
}

struct Rooms final : ui::CollectionViewDataSource, PLWaterFlowLayoutDelegate {
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override { return kSections; }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return kItems; }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView&,
                                                                 const ui::IndexPath&) override {
    return nullptr;
  }
  double waterfallFlowLayout(PLWaterFlowLayout&, const ui::IndexPath& p, double) override {
    return heightOf(p.section, p.item());
  }
  std::optional<int64_t> columnCountInSection(PLWaterFlowLayout&, int64_t) override { return 3; }
  std::optional<double> columnMarginInSection(PLWaterFlowLayout&, int64_t) override { return 15; }
  std::optional<double> rowMarginInSection(PLWaterFlowLayout&, int64_t) override { return 15; }
  std::optional<ui::EdgeInsets> edgeInsetsInSection(PLWaterFlowLayout&, int64_t) override {
    return ui::EdgeInsets{15, 15, 15, 15};
  }
  std::optional<double> heightForHeaderInSection(PLWaterFlowLayout&, int64_t) override {
    return 24.5;
  }
};

void BM_WaterFlowLayoutPrepare(benchmark::State& state) {
  auto rooms = std::make_shared<Rooms>();
  auto layout = std::make_shared<PLWaterFlowLayout>();
  layout->setDelegate(rooms);
  auto view = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 375, 700), layout);
  view->setDataSource(rooms);
  for (auto _ : state) {
    layout->prepareLayout();
    benchmark::DoNotOptimize(layout->attrsArray().data());
  }
  if (layout->attrsArray().size() != static_cast<size_t>(kSections * (kItems + 1)))
    state.SkipWithError("not every item was placed");
  state.counters["items/s"] =
      benchmark::Counter(kSections * kItems, benchmark::Counter::kIsIterationInvariantRate);
}

// The same column filling without the layout, but doing what the layout's contract requires of
// any implementation: one height question per item through a callable (the delegate's role) and
// one shared attributes record per element, kept in a list that replaces the previous one. The
// gap to it is what the layout adds on top of that contract.
void BM_ColumnFillWithRecords(benchmark::State& state) {
  const std::function<double(const ui::IndexPath&, double)> height =
      [](const ui::IndexPath& p, double) { return heightOf(p.section, p.item()); };
  std::vector<ui::LayoutAttributesPtr> records;
  for (auto _ : state) {
    records.clear();
    records.reserve(static_cast<size_t>(kSections * (kItems + 1)));
    double start = 0;
    const double width = (375 - 30 - 30) / 3.0;
    for (int64_t s = 0; s < kSections; ++s) {
      auto header = ui::CollectionViewLayoutAttributes::forSupplementaryView(
          ui::kCollectionElementKindSectionHeader, ui::IndexPath::forItem(0, s));
      header->frame = ui::Rect(0, start, 375, 24.5);
      records.push_back(std::move(header));
      const double top = start + 24.5 + 15;
      std::vector<double> bottoms(3, top);
      for (int64_t i = 0; i < kItems; ++i) {
        const auto column =
            static_cast<size_t>(std::min_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
        const double y = bottoms[column] == top ? top : bottoms[column] + 15;
        const auto path = ui::IndexPath::forItem(i, s);
        const double h = height(path, width);
        auto item = ui::CollectionViewLayoutAttributes::forCell(path);
        item->frame = ui::Rect(15 + (width + 15) * static_cast<double>(column), y, width, h);
        records.push_back(std::move(item));
        bottoms[column] = y + h;
      }
      start = *std::max_element(bottoms.begin(), bottoms.end()) + 15;
    }
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["items/s"] =
      benchmark::Counter(kSections * kItems, benchmark::Counter::kIsIterationInvariantRate);
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_WaterFlowLayoutPrepare", "BM_ColumnFillWithRecords", 1.5);

}  // namespace

BENCHMARK(BM_ColumnFillWithRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_WaterFlowLayoutPrepare)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
