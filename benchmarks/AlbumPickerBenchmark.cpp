// Opening the album picker on a camera roll of 10,000 photos and showing its first screen of
// thumbnails, against the plainest screen of the same grid: the album's photos listed from the
// library into a bare collection view of the same flow layout, with empty cells. Both grow with
// the album through the listing and the layout; the picker's own work on top (its views, the
// marks, the cells and thumbnails of the shown photos) should stay small, since only the shown
// photos get cells and thumbnails. The platform's own library picker is measured against the same
// plain grid: it lists every album's assets under its settings, then shows the first screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhotoPickerViewController.h"
#include "platform/ui/Screen.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"

namespace {

constexpr int kPhotos = 10000;

// The camera roll's id, with the photos seeded once for the program.
std::string cameraRoll() {
  static const std::string id = [] {
    const os::Data photo = ui::Image::filled(ui::Color::redColor(), {8, 8})->pngData();
    for (int i = 0; i < kPhotos; ++i) os::PhotoLibrary::seedAsset(photo);
    return os::PhotoLibrary::make()->fetchCollections().front().id;
  }();
  return id;
}

void BM_AlbumPickerOpen(benchmark::State& state) {
  cameraRoll();
  size_t shown = 0;
  for (auto _ : state) {
    auto picker = PLChoosePhotosFromAlbumController::initWithSelectResult(nullptr);
    picker->setType(1);
    auto view = picker->view();
    view->setFrame(ui::Screen::main().bounds());
    view->layoutIfNeeded();
    picker->collectionView()->layoutIfNeeded();
    os::MainQueue::pump();  // the thumbnails of the shown photos
    shown = picker->collectionView()->visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0 || shown > 100) state.SkipWithError("the first screen was not shown alone");
}

void BM_LibraryPickerOpen(benchmark::State& state) {
  cameraRoll();
  size_t shown = 0;
  for (auto _ : state) {
    auto picker = std::make_shared<ui::PhotoPickerViewController>();
    auto view = picker->view();
    view->setFrame(ui::Screen::main().bounds());
    view->layoutIfNeeded();
    os::MainQueue::pump();  // the small pictures of the shown assets
    // Checked outside the measured time: finding each asset's cell is the check's own work.
    state.PauseTiming();
    // Cells stand for the first screen only: among the newest assets, none for the oldest.
    const auto listed = picker->listedAssets();
    shown = 0;
    for (size_t i = 0; i < listed.size() && i < 200; ++i)
      if (picker->cellForAsset(listed[i].identifier)) ++shown;
    if (listed.empty() || picker->cellForAsset(listed.back().identifier)) shown = 0;
    benchmark::DoNotOptimize(shown);
    state.ResumeTiming();
  }
  if (shown == 0 || shown > 100) state.SkipWithError("the first screen was not shown alone");
}

struct PlainGrid final : ui::CollectionViewDataSource {
  std::vector<std::string> photos;
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(photos.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    return view.dequeueReusableCellWithReuseIdentifier("cell", path);
  }
};

void BM_AlbumPlainGrid(benchmark::State& state) {
  const std::string id = cameraRoll();
  auto library = os::PhotoLibrary::make();
  size_t shown = 0;
  for (auto _ : state) {
    auto grid = std::make_shared<PlainGrid>();
    grid->photos = library->assetIdentifiers(id);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->itemSize = {87.5, 87.5};
    layout->minimumInteritemSpacing = 5;
    layout->minimumLineSpacing = 5;
    layout->sectionInset = {};
    auto view = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 375, 634), layout);
    view->registerClass<ui::CollectionViewCell>("cell");
    view->setDataSource(grid);
    view->layoutIfNeeded();
    shown = view->visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0) state.SkipWithError("nothing was shown");
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_AlbumPickerOpen", "BM_AlbumPlainGrid", 2.0);
[[maybe_unused]] const bool kLibraryPickerCompared =
    plbench::compareWithBaseline("BM_LibraryPickerOpen", "BM_AlbumPlainGrid", 2.0);

}  // namespace

BENCHMARK(BM_AlbumPlainGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_AlbumPickerOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_LibraryPickerOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
