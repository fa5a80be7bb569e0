// The address chooser's steps over the shipped area tables: opened on a path to a district, it
// lists that city's districts (one pass over the districts table), then the province's cities
// (one pass over the cities table) and lays out its two lists, cells for the rows on screen only.
// Measured against a plain table showing one screen of rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "platform/os/Bundle.h"
#include "platform/os/Process.h"
#include "platform/ui/TableView.h"

namespace {

struct ShippedTables {
  ShippedTables() {
    os::resetProcess();
    os::Bundle::setResourcesPath(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string());
    tables->dealLocalDataArray();
  }
  ~ShippedTables() {
    os::Bundle::setResourcesPath("");
    os::resetProcess();
  }
  // [head, the first province, its first real city, that city's first real district].
  PLAddressSelectionPopView::Addresses pathToADistrict() const {
    auto head = std::make_shared<PLAddressModel>();
    head->name = PLAddressSelectionDefaultCountryName;
    PLAddressSelectionPopView::Addresses path{head};
    if (tables->provincesArray().empty()) return path;
    path.push_back(tables->provincesArray().front());
    for (const auto& city : tables->citiesArray())
      if (city->provinceCode == path[1]->code && city->code != std::string(PLCIFNoChoiceCode)) {
        path.push_back(city);
        break;
      }
    if (path.size() < 3) return path;
    for (const auto& area : tables->areasArray())
      if (area->cityCode == path[2]->code && area->code != std::string(PLCIFNoChoiceCode)) {
        path.push_back(area);
        break;
      }
    return path;
  }
  std::shared_ptr<PLUpdateCIFInfoHandle> tables = std::make_shared<PLUpdateCIFInfoHandle>();
};

void BM_AddressChooserSteps(benchmark::State& state) {
  ShippedTables shipped;
  const auto path = shipped.pathToADistrict();
  if (path.size() != 4) state.SkipWithError("the shipped tables gave no district");
  size_t shown = 0;
  for (auto _ : state) {
    auto chooser = PLAddressSelectionPopView::initWithFrame(ui::Rect(0, 0, 375, 734));
    chooser->setAbroadArray(shipped.tables->abroadArray());
    chooser->setProvincesArray(shipped.tables->provincesArray());
    chooser->setCitiesArray(shipped.tables->citiesArray());
    chooser->setAreasArray(shipped.tables->areasArray());
    chooser->setResultArray(path);
    chooser->layoutIfNeeded();
    chooser->setResultArray({path[0], path[1], path[2]});
    chooser->layoutIfNeeded();
    shown = chooser->dataListView().visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0) state.SkipWithError("nothing was shown");
}

struct PlainRows : ui::TableViewDataSource {
  std::vector<std::string> rows;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const ui::IndexPath& path) override {
    auto cell = view.dequeueReusableCellWithIdentifier("row", path);
    cell->textLabel()->setText(rows[static_cast<size_t>(path.row)]);
    return cell;
  }
};

void BM_PlainAreaRows(benchmark::State& state) {
  ShippedTables shipped;
  auto source = std::make_shared<PlainRows>();
  for (size_t i = 0; i < 30; ++i) source->rows.push_back("区" + std::to_string(i));
  size_t shown = 0;
  for (auto _ : state) {
    auto view = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 500));
    view->setRowHeight(48);
    view->registerClass<ui::TableViewCell>("row");
    view->setDataSource(source);
    view->layoutIfNeeded();
    shown = view->visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0) state.SkipWithError("nothing was shown");
}

[[maybe_unused]] const bool kAddressChooserCompared =
    plbench::compareWithBaseline("BM_AddressChooserSteps", "BM_PlainAreaRows", 4.0);

}  // namespace

BENCHMARK(BM_PlainAreaRows)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_AddressChooserSteps)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
