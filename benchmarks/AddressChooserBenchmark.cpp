// The address chooser's steps over the shipped area tables: opened on a path to a district, it
// lists that city's districts (one pass over the districts table), then the province's cities
// (one pass over the cities table) and lays out its two lists, cells for the rows on screen only.
// Measured against the same two steps done plainly with two lists of pinned cells; a plain table
// showing one screen of rows is measured beside them.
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
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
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

// What the chooser's two steps must do, done plainly: two plain lists, the path and the choices,
// whose cells hold a label and an image pinned by constraints; the path shows its four rows and
// the choices one screen of the city's districts, laid out; then the path shows three rows and
// the choices the province's cities, laid out again. The rows are the chooser's own, picked from
// the shipped tables outside the loop.
class PlainPinnedCell : public ui::TableViewCell {
 public:
  PlainPinnedCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
      : ui::TableViewCell(style, std::move(reuseIdentifier)) {
    ui::View& content = contentView();
    label_ = std::make_shared<ui::Label>();
    content.addSubview(label_);
    label_->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(content).offset(15);
      make.centerY().equalTo(content);
    });
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
    content.addSubview(image);
    image->makeConstraints([&](ui::ConstraintMaker& make) {
      make.right().equalTo(content).offset(-15);
      make.centerY().equalTo(content);
      make.size().equalTo(ui::Size{24, 24});
    });
  }
  ui::Label& label() const { return *label_; }

 private:
  std::shared_ptr<ui::Label> label_;
};

struct PinnedRows : ui::TableViewDataSource {
  std::vector<std::string> rows;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const ui::IndexPath& path) override {
    auto cell = std::static_pointer_cast<PlainPinnedCell>(
        view.dequeueReusableCellWithIdentifier("row", path));
    cell->label().setText(rows[static_cast<size_t>(path.row)]);
    return cell;
  }
};

std::vector<std::string> namesOf(const PLAddressSelectionPopView::Addresses& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry && entry->name ? *entry->name : "");
  return names;
}

void BM_PlainTwoListSteps(benchmark::State& state) {
  ShippedTables shipped;
  const auto path = shipped.pathToADistrict();
  if (path.size() != 4) state.SkipWithError("the shipped tables gave no district");
  PLAddressSelectionPopView::Addresses districts, cities;
  for (const auto& area : shipped.tables->areasArray())
    if (area->cityCode == path[2]->code) districts.push_back(area);
  for (const auto& city : shipped.tables->citiesArray())
    if (city->provinceCode == path[1]->code) cities.push_back(city);
  const auto pathNames = namesOf(path), districtNames = namesOf(districts),
             cityNames = namesOf(cities);
  auto pathRows = std::make_shared<PinnedRows>();
  auto choiceRows = std::make_shared<PinnedRows>();
  size_t shown = 0;
  for (auto _ : state) {
    auto sheet = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 734));
    auto list = [&](const ui::Rect& frame, double rowHeight,
                    const std::shared_ptr<PinnedRows>& rows) {
      auto view = std::make_shared<ui::TableView>(frame);
      view->setRowHeight(rowHeight);
      view->registerClass<PlainPinnedCell>("row");
      view->setDataSource(rows);
      sheet->addSubview(view);
      return view;
    };
    pathRows->rows = pathNames;
    choiceRows->rows = districtNames;
    auto pathList = list(ui::Rect(0, 69, 375, 4 * 42), 38, pathRows);
    auto choiceList =
        list(ui::Rect(0, 69 + 4 * 42 + 1, 375, 734 - 69 - 4 * 42 - 1), 48, choiceRows);
    sheet->layoutIfNeeded();
    pathRows->rows.pop_back();
    choiceRows->rows = cityNames;
    pathList->setFrame(ui::Rect(0, 69, 375, 3 * 42));
    choiceList->setFrame(ui::Rect(0, 69 + 3 * 42 + 1, 375, 734 - 69 - 3 * 42 - 1));
    pathList->reloadData();
    choiceList->reloadData();
    sheet->layoutIfNeeded();
    shown = choiceList->visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0) state.SkipWithError("nothing was shown");
}

// Paired with the plain work its two steps must do (above); the single plain list it was first
// paired with does a fraction of that (one list of default cells without constraints, laid out
// once, no second step) and stays measured beside it. Beyond the plain work the chooser must
// build its sheet (title, cancel button, tabs, separators), a section header per step, and path
// cells of four views and a dozen constraints: about two thirds as much again as the plain
// work's own cells and layout in its profile. With little left for the rest, the aim is twice
// the plain work.
[[maybe_unused]] const bool kAddressChooserCompared =
    plbench::compareWithBaseline("BM_AddressChooserSteps", "BM_PlainTwoListSteps", 2.0);

}  // namespace

BENCHMARK(BM_PlainAreaRows)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_PlainTwoListSteps)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_AddressChooserSteps)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
