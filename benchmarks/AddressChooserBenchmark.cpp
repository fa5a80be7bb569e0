// The address chooser's steps over the shipped area tables: opened on a path to a district, it
// lists that city's districts (one pass over the districts table), then the province's cities
// (one pass over the cities table) and lays out its two lists, cells for the rows on screen only.
// Measured against the views those two steps must show, built and laid out plainly, and against
// the same steps over small tables (40 cities, 67 districts): the shipped tables cover the whole
// country, and the chooser stays as quick over them. Two plain lists of pinned cells and a plain
// table showing one screen of rows are measured beside them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchmarks/AreaTableResources.h"
#include "benchmarks/Baseline.h"
#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "customers/info_file/address/PLAddressListTableViewCell.h"
#include "customers/info_file/address/PLAddressResultTableViewCell.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/Process.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

namespace {

struct ShippedTables {
  explicit ShippedTables(const std::string& resources = plbench::shippedResources()) {
    os::resetProcess();
    os::Bundle::setResourcesPath(resources);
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

void chooserSteps(benchmark::State& state, const std::string& resources) {
  ShippedTables shipped(resources);
  const auto path = shipped.pathToADistrict();
  if (path.size() != 4) state.SkipWithError("the shipped tables gave no district");
  // The chooser brings its tabs in line a moment after it is built; time passes for that within
  // each step pair, or the pending syncs (and the choosers they hold) would pile up and the
  // figure would grow with the number of iterations.
  os::Clock::useVirtual();
  size_t shown = 0;
  for (auto _ : state) {
    auto chooser = PLAddressSelectionPopView::initWithFrame(ui::Rect(0, 0, 375, 734));
    chooser->setAbroadArray(shipped.tables->abroadTable());
    chooser->setProvincesArray(shipped.tables->provincesTable());
    chooser->setCitiesArray(shipped.tables->citiesTable());
    chooser->setAreasArray(shipped.tables->areasTable());
    chooser->setResultArray(path);
    chooser->layoutIfNeeded();
    chooser->setResultArray({path[0], path[1], path[2]});
    chooser->layoutIfNeeded();
    shown = chooser->dataListView().visibleCells().size();
    benchmark::DoNotOptimize(shown);
    os::Clock::advance(1);
  }
  os::Clock::useReal();
  if (shown == 0) state.SkipWithError("nothing was shown");
}

void BM_AddressChooserSteps(benchmark::State& state) {
  chooserSteps(state, plbench::shippedResources());
}
void BM_AddressChooserStepsOverSmallTables(benchmark::State& state) {
  chooserSteps(state, plbench::smallAreaResources());
}

// One section of texts; each list below fills its own kind of cell with them.
struct TextRows : ui::TableViewDataSource {
  std::vector<std::string> rows;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows.size());
  }
  const std::string& textAt(const ui::IndexPath& path) const {
    return rows[static_cast<size_t>(path.row)];
  }
};

struct PlainRows : TextRows {
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const ui::IndexPath& path) override {
    auto cell = view.dequeueReusableCellWithIdentifier("row", path);
    cell->textLabel()->setText(textAt(path));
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

struct PinnedRows : TextRows {
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const ui::IndexPath& path) override {
    auto cell = std::static_pointer_cast<PlainPinnedCell>(
        view.dequeueReusableCellWithIdentifier("row", path));
    cell->label().setText(textAt(path));
    return cell;
  }
};

std::vector<std::string> namesOf(const PLAddressSelectionPopView::Addresses& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry && entry->name ? *entry->name : "");
  return names;
}

// The texts the chooser's two steps show: the path to a district, the city's districts and the
// province's cities, picked from the shipped tables before the timing starts.
struct StepNames {
  std::vector<std::string> path, districts, cities;
};

StepNames stepNames(const ShippedTables& shipped, benchmark::State& state) {
  const auto path = shipped.pathToADistrict();
  if (path.size() != 4) {
    state.SkipWithError("the shipped tables gave no district");
    return {};
  }
  PLAddressSelectionPopView::Addresses districts, cities;
  for (const auto& area : shipped.tables->areasArray())
    if (area->cityCode == path[2]->code) districts.push_back(area);
  for (const auto& city : shipped.tables->citiesArray())
    if (city->provinceCode == path[1]->code) cities.push_back(city);
  return {namesOf(path), namesOf(districts), namesOf(cities)};
}

void BM_PlainTwoListSteps(benchmark::State& state) {
  ShippedTables shipped;
  const auto [pathNames, districtNames, cityNames] = stepNames(shipped, state);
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

// Everything the chooser's screen must show for those two steps, built and laid out plainly: the
// sheet (dimming view, white sheet, title, cancel button, two tabs and their underline, two
// separators), both lists with the chooser's own row kinds and a header view per list, the path
// and the choices of each step. What is left to the chooser beyond this is its own logic: the
// path's observer, the level's narrowing, row configuration, the list height and the tab sync.
struct ChooserRows : TextRows, ui::TableViewDelegate {
  bool path = false;
  std::string header;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const ui::IndexPath& at) override {
    const std::string& text = textAt(at);
    if (path) {
      auto cell = std::static_pointer_cast<PLAddressResultTableViewCell>(
          view.dequeueReusableCellWithIdentifier("row", at));
      cell->titleLabel().setText(text);
      return cell;
    }
    auto cell = std::static_pointer_cast<PLAddressListTableViewCell>(
        view.dequeueReusableCellWithIdentifier("row", at));
    cell->titleLabel().setText(text);
    return cell;
  }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int64_t) override {
    auto view = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 32));
    view->setBackgroundColor(ui::Color::rgba255(245, 245, 245));
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::named("PingFangSC-Regular", 12));
    label->setText(header);
    view->addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*view).offset(15);
      make.centerY().equalTo(*view);
    });
    return view;
  }
};

void BM_PlainChooserViews(benchmark::State& state) {
  ShippedTables shipped;
  const auto [pathNames, districtNames, cityNames] = stepNames(shipped, state);
  auto pathRows = std::make_shared<ChooserRows>();
  auto choiceRows = std::make_shared<ChooserRows>();
  pathRows->path = true;
  size_t shown = 0;
  for (auto _ : state) {
    auto sheet = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 734));
    auto dimming = std::make_shared<ui::View>(sheet->bounds());
    dimming->setBackgroundColor(ui::Color::black());
    sheet->addSubview(dimming);
    auto white = std::make_shared<ui::View>(ui::Rect(0, 54, 375, 680));
    white->setBackgroundColor(ui::Color::whiteColor());
    sheet->addSubview(white);
    auto title = std::make_shared<ui::Label>(ui::Rect(62, 19.5, 251, 25));
    title->setFont(ui::Font::named("PingFangSC-Semibold", 18));
    title->setText("请选择");
    white->addSubview(title);
    auto button = [&](const ui::Rect& frame, const char* text) {
      auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom);
      b->setFrame(frame);
      b->setTitle(text, ui::StateNormal);
      b->setTitleColor(ui::Color::rgba255(153, 153, 153), ui::StateNormal);
      b->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 16));
      white->addSubview(b);
      return b;
    };
    button(ui::Rect(0, 10, 62, 44), "取消");
    auto line = [&](const ui::Rect& frame) {
      auto v = std::make_shared<ui::View>(frame);
      v->setBackgroundColor(ui::Color::rgba255(240, 240, 240));
      white->addSubview(v);
      return v;
    };
    line(ui::Rect(0, 59.5, 375, 0.5));
    button(ui::Rect(3, 62.75, 90, 37.25), "中国大陆")->setSelected(true);
    button(ui::Rect(93, 62.75, 106, 37.25), "海外国家/地区");
    line(ui::Rect(40, 96.5, 16, 3));
    auto list = [&](ui::TableViewStyle style, double rowHeight,
                    const std::shared_ptr<ChooserRows>& rows) {
      auto view = std::make_shared<ui::TableView>(ui::Rect(), style);
      view->setRowHeight(rowHeight);
      view->setSectionHeaderHeight(32);
      if (rows->path)
        view->registerClass<PLAddressResultTableViewCell>("row");
      else
        view->registerClass<PLAddressListTableViewCell>("row");
      view->setDataSource(rows);
      view->setDelegate(rows);
      white->addSubview(view);
      return view;
    };
    pathRows->rows = pathNames;
    pathRows->header = choiceRows->header = "选择地区";
    choiceRows->rows = districtNames;
    auto pathList = list(ui::TableViewStyle::Plain, 38, pathRows);
    auto separator = line(ui::Rect());
    auto choiceList = list(ui::TableViewStyle::Grouped, 48, choiceRows);
    auto place = [&](size_t entries) {
      const double top = 69, height = 42 * static_cast<double>(entries);
      pathList->setFrame(ui::Rect(0, top, 375, height));
      separator->setFrame(ui::Rect(0, top + height, 375, 1));
      choiceList->setFrame(ui::Rect(0, top + height + 1, 375, 680 - top - height - 1));
    };
    place(4);
    sheet->layoutIfNeeded();
    pathRows->rows.pop_back();
    pathRows->header = choiceRows->header = "选择城市";
    choiceRows->rows = cityNames;
    place(3);
    pathList->reloadData();
    choiceList->reloadData();
    sheet->layoutIfNeeded();
    shown = choiceList->visibleCells().size();
    benchmark::DoNotOptimize(shown);
  }
  if (shown == 0) state.SkipWithError("nothing was shown");
}

// Paired with the plain views its two steps must show (above): what is left is the chooser's own
// logic, about a tenth in its profile, and its views come through the application's helpers
// (colours from hex texts, fonts by name): a quarter more at most. The two plain lists of pinned
// cells (half of these views: no sheet, no headers, plain cells in the path) and the single plain
// list it was paired with before stay measured beside it.
[[maybe_unused]] const bool kAddressChooserCompared =
    plbench::compareWithBaseline("BM_AddressChooserSteps", "BM_PlainChooserViews", 1.25);
// Each step narrows a whole table to one province's cities or one city's districts; over the
// country's tables that pass is still small beside laying out the rows on screen.
[[maybe_unused]] const bool kAddressChooserTablesCompared = plbench::compareWithBaseline(
    "BM_AddressChooserSteps", "BM_AddressChooserStepsOverSmallTables", 1.15);

}  // namespace

BENCHMARK(BM_PlainAreaRows)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_PlainTwoListSteps)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_PlainChooserViews)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_AddressChooserSteps)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_AddressChooserStepsOverSmallTables)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
