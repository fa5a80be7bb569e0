// The spreadsheet building blocks of the report tables: the grid layout, the value cell and the
// totals cell.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "tests/support/platform/LayoutMeeting.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/report_forms/PLHomeFormReportContentCollectionViewCell.h"
#include "workbench/report_forms/PLHomeFormReportListBottomCell.h"
#include "workbench/report_forms/PLHomeFormReportListContentFlowLayout.h"

namespace {

// The parse result is dereferenced unchecked, so the text passed in has to be valid JSON.
os::Value json(const char* text) {
  return *os::parseJSON(text);
}

// Each entry of counts is one section, which the layout draws as one table row, and its value is
// the number of columns in that row: {8, 8, 5} is three rows, the last with five cells.
struct Rows final : ui::CollectionViewDataSource {
  std::vector<int64_t> counts;
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(counts.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t s) override {
    return counts[static_cast<size_t>(s)];
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& view,
                                                                 const ui::IndexPath& p) override {
    // The identifier has to match the one the grid registered its cell class under, so
    // registerClass() comes before the grid is shown.
    return view.dequeueReusableCellWithReuseIdentifier("cell", p);
  }
};

TEST(PLHomeFormReportListContentFlowLayout, PlacesEveryCellRowUnderRowAndSizesTheContent) {
  struct Case {
    std::vector<int64_t> counts;
    ui::Size content;
  };
  // With cells of 85 by 40, the height is rows times 40 and the width is the last row's columns
  // times 85. {8, 8, 5} gives 5 * 85 = 425 by 3 * 40 = 120, although the rows above reach 680; {3,
  // 8} gives 680 by 80.
  const Case cases[] = {
      {{}, {0, 0}},
      {{8, 8, 8}, {680, 120}},
      {{8, 8, 5}, {425, 120}},  // the last row sets the width
      {{3, 8}, {680, 80}},
  };
  for (const auto& c : cases) {
    WidgetScene scene;
    auto rows = std::make_shared<Rows>();
    rows->counts = c.counts;
    auto layout = std::make_shared<PLHomeFormReportListContentFlowLayout>();
    // This reads the default size, so it has to run before the setter below replaces it.
    EXPECT_EQ(layout->itemCellSize(), (ui::Size{79, 40}));
    // The size is set before the grid is shown, because a layout pass works with the size it finds
    // when it starts.
    layout->setItemCellSize({85, 40});
    auto grid = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 255, 310), layout);
    grid->registerClass<ui::CollectionViewCell>("cell");
    grid->setDataSource(rows);
    scene.show(grid);
    EXPECT_EQ(grid->contentSize(), c.content) << c.counts.size();
    EXPECT_EQ(layout->maxXpoint(), c.content.width);
    EXPECT_EQ(layout->maxYpoint(), c.content.height);
    // Any rectangle, however small, gets every cell.
    int64_t all = 0;
    // For {8, 8, 5} the sum is 21, and the 1 by 1 rectangle below must return all 21 although it
    // touches just the first cell.
    for (int64_t n : c.counts) all += n;
    EXPECT_EQ(layout->layoutAttributesForElementsInRect(ui::Rect(0, 0, 1, 1)).size(),
              static_cast<size_t>(all));
  }
}

// A grid of 85 by 40 cells over `rows`, shown three columns wide.
std::pair<std::shared_ptr<PLHomeFormReportListContentFlowLayout>,
          std::shared_ptr<ui::CollectionView>>
showGrid(WidgetScene& scene, const std::shared_ptr<Rows>& rows) {
  auto layout = std::make_shared<PLHomeFormReportListContentFlowLayout>();
  layout->setItemCellSize({85, 40});
  auto grid = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 255, 310), layout);
  grid->registerClass<ui::CollectionViewCell>("cell");
  grid->setDataSource(rows);
  // Showing comes last, so that the first layout pass already finds the cell size, the cell class
  // and the data source.
  scene.show(grid);
  return {layout, grid};
}

TEST(PLHomeFormReportListContentFlowLayout, ACellsFrameFollowsItsRowAndColumn) {
  WidgetScene scene;
  auto rows = std::make_shared<Rows>();
  rows->counts = {8, 8, 8};
  auto [layout, grid] = showGrid(scene, rows);
  // forItem() takes the column first and the row second. Column 5 of row 2 starts at x = 5 * 85 =
  // 425 and y = 2 * 40 = 80.
  const auto attributes = layout->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(5, 2));
  ASSERT_NE(attributes, nullptr);
  EXPECT_EQ(attributes->frame, ui::Rect(425, 80, 85, 40));
  // Scrolled there, the cell is on screen at that frame; cells off screen have no view.
  grid->setContentOffset({340, 0});
  // The pump lets the grid lay out for the new offset. At 340 it shows x from 340 to 595, which is
  // columns 4 to 6, so column 5 gets a view and column 0, ending at 85, has none.
  scene.h.pump();
  auto* cell = grid->cellForItemAtIndexPath(ui::IndexPath::forItem(5, 2));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->frame(), ui::Rect(425, 80, 85, 40));
  EXPECT_EQ(grid->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)), nullptr);
}

// Checks the grid's choice of visible cells against a plain filter over the layout's full list, on
// rows of uneven length.
TEST(PLHomeFormReportListContentFlowLayout, ScrolledAnywhereTheGridShowsEveryCellOnScreen) {
  WidgetScene scene;
  auto rows = std::make_shared<Rows>();
  // The mix puts empty and short rows between full ones. Of the 60 rows, 9 are empty, 11 have 3
  // cells and 40 have 8, which makes 33 + 320 = 353 cells, the total asserted below. Row 31 fits
  // both conditions and counts as empty, since that test comes first.
  for (int64_t r = 0; r < 60; ++r) rows->counts.push_back(r % 7 == 3 ? 0 : (r % 5 == 1 ? 3 : 8));
  auto [layout, grid] = showGrid(scene, rows);
  // The rows end at 60 * 40 = 2400. The offsets cover a row border (40), a point just before it
  // (39.5), overscroll above and to the left, the last full screen (2090 + 310 = 2400), and
  // positions at and beyond the end, where no cell is left to show.
  const ui::Point offsets[] = {{0, 0},      {0, 40},     {0, 39.5}, {100, 1234.5}, {0, -30},
                               {425, 2090}, {340, 2400}, {0, 5000}, {-20, 600}};
  for (const ui::Point offset : offsets) {
    SCOPED_TRACE(offset.y);
    grid->setContentOffset(offset);
    scene.h.pump();
    const ui::Rect bounds = grid->bounds();
    // The layout returns every cell whatever the rectangle, so this list is a complete base for
    // the filter and does not depend on the lookup under test.
    const auto all = layout->layoutAttributesForElementsInRect(bounds);
    ASSERT_EQ(all.size(), 353u);
    const auto expected = meeting(all, bounds);
    const auto shown = grid->indexPathsForVisibleItems();
    // Comparing as sets leaves the order of the visible items out of the check.
    EXPECT_EQ(std::set<ui::IndexPath>(shown.begin(), shown.end()), expected);
    // The collection view's own reading leaves out nothing that meets a rectangle.
    std::vector<ui::LayoutAttributesPtr> scratch;
    // Besides the screen itself, the rectangles are a single point's worth, a strip one row high,
    // and one with a negative height that runs up from offset.y + 40 to offset.y. The same scratch
    // vector is passed for each of them, so a call may find it already used.
    for (const ui::Rect rect :
         {bounds, ui::Rect(10, offset.y + 80, 1, 1), ui::Rect(0, offset.y, 600, 40),
          ui::Rect(0, offset.y + 40, 85, -40)})
      EXPECT_EQ(meeting(layout->layoutAttributesInRect(rect, scratch), rect), meeting(all, rect));
  }
  // A point on a cell finds it.
  grid->setContentOffset({0, 800});
  scene.h.pump();
  // The point is in content coordinates: 90 / 85 falls in column 1 and 850 / 40 = 21.25 in row 21,
  // which has 3 cells, so column 1 exists there.
  EXPECT_EQ(grid->indexPathForItemAtPoint({90, 850}), ui::IndexPath::forItem(1, 21));
  // A new cell size counts from the next pass: until then the frames of the last one answer.
  layout->setItemCellSize({85, 20});
  // No pump runs between the setter and this lookup. Had the height of 20 already counted, 850 /
  // 20 = 42.5 would have given row 42.
  EXPECT_EQ(grid->indexPathForItemAtPoint({90, 850}), ui::IndexPath::forItem(1, 21));
}

TEST(PLHomeFormReportContentCollectionViewCell, GridValuesOfEngineersAndSuppliers) {
  struct Case {
    const char* record;
    bool supplier;
    int64_t index;
    const char* text;
  };
  // The same figure sits in a different column for each kind: the average time is 5 for engineers
  // and 3 for suppliers. Times print with six significant digits, so 1234567 becomes 1.23457e+06,
  // and text that is no number counts as 0. Rates round halves up, so 34.5 gives 35%. Satisfaction
  // shows "-" even when the record has a value.
  const Case cases[] = {
      {R"({"averageProcessingTime":"7"})", false, 5, "7"},
      {R"({"averageProcessingTime":"1234567"})", false, 5, "1.23457e+06"},
      {R"({"averageProcessingTime":"x"})", false, 5, "0"},
      {R"({})", false, 5, "0"},
      {R"({"shutdownRate":"35"})", false, 6, "35%"},
      {R"({"shutdownRate":"34.5"})", false, 6, "35%"},
      {R"({})", false, 6, "0%"},
      {R"({"abnormalShutdownNum":"4"})", false, 2, "4"},
      {R"({"satisfaction":"0.2"})", false, 7, "-"},
      {R"({"averageProcessingTime":"7"})", true, 3, "7"},
      {R"({"averageProcessingTime":"1234567"})", true, 3, "1.23457e+06"},
      {R"({"shutdownRate":"35"})", true, 4, "35%"},
      {R"({})", true, 4, "0%"},
      {R"({"hasATimeoutNum":"9"})", true, 2, "9"},
  };
  for (const auto& c : cases) {
    PLHomeFormReportContentCollectionViewCell cell(ui::Rect(0, 0, 85, 40));
    // The placeholder text makes a call that writes nothing stand out from one that writes the
    // expected value.
    cell.cellNameLab().setText("before");
    if (c.supplier)
      cell.configSupplierData(*PLReportFormExcelSupplierModel::fromDictionary(json(c.record)),
                              c.index);
    else
      cell.configPerformanceData(*PLReportFormExcelPerformanceModel::fromDictionary(json(c.record)),
                                 c.index);
    EXPECT_EQ(cell.cellNameLab().text(), c.text) << c.record << " " << c.index;
  }
  // A column the operation does not know leaves the text.
  PLHomeFormReportContentCollectionViewCell cell(ui::Rect(0, 0, 85, 40));
  cell.cellNameLab().setText("before");
  // Column 5 is the average time for engineers but has no meaning for suppliers, so the supplier
  // operation must not fall through to the engineers' columns.
  cell.configSupplierData(*PLReportFormExcelSupplierModel::fromDictionary(json("{}")), 5);
  EXPECT_EQ(cell.cellNameLab().text(), "before");
}

TEST(PLHomeFormReportContentCollectionViewCell, TheMarkerSitsRightOfTheCentredTextAndLinesEdgeIt) {
  WidgetScene scene;
  auto cell = std::make_shared<PLHomeFormReportContentCollectionViewCell>(ui::Rect(0, 0, 85, 40));
  cell->cellNameLab().setText("已完成");
  cell->descImgView().setImage(ui::Image::named("pl_home_fomat_normal"));
  scene.show(cell);
  // Frames are meaningful only after layout, and the label's width depends on its text, so text
  // and image are set before this.
  cell->layoutIfNeeded();
  const ui::Rect label = inBox(cell->cellNameLab(), *cell);
  const ui::Rect marker = inBox(cell->descImgView(), *cell);
  // The label alone is centred, at 85 / 2 and 40 / 2. The marker hangs on its right edge and does
  // not shift it.
  EXPECT_EQ(label.center(), (ui::Point{42.5, 20}));
  EXPECT_EQ(marker.minX(), label.maxX());
  EXPECT_EQ(marker.center().y, label.center().y);
  EXPECT_EQ(marker.size, (ui::Size{8, 12}));
  // Both lines lie inside the cell, half a point thick: the right one starts at 85 - 0.5 = 84.5
  // and the bottom one at 40 - 0.5 = 39.5.
  EXPECT_EQ(inBox(cell->rightLineView(), *cell), ui::Rect(84.5, 0, 0.5, 40));
  EXPECT_EQ(inBox(cell->bottomLineView(), *cell), ui::Rect(0, 39.5, 85, 0.5));
}

// One totals operation of the cell, by table kind.
using Totals =
    std::function<void(PLHomeFormReportListBottomCell&, const os::Value* record, int64_t index)>;

// Wraps a cell method for record type R in the common signature, so that one table of cases can
// hold methods taking different models. An absent record reaches the method as a null model. The
// model lives only for the duration of the call, so the method must not keep the pointer.
template <typename R>
Totals totals(void (PLHomeFormReportListBottomCell::*operation)(const R*, int64_t)) {
  return [operation](PLHomeFormReportListBottomCell& cell, const os::Value* record, int64_t i) {
    auto model = record ? R::fromDictionary(*record) : nullptr;
    (cell.*operation)(model.get(), i);
  };
}

TEST(PLHomeFormReportListBottomCell, TotalsPerTableKind) {
  // The cases below store pointers to these wrappers and to the two records, so they have to be
  // named locals that outlive the table.
  const Totals delivery = totals(&PLHomeFormReportListBottomCell::configComeAcrossCellData);
  const Totals repair = totals(&PLHomeFormReportListBottomCell::configRepairCellData);
  const Totals complaint = totals(&PLHomeFormReportListBottomCell::configComplaintCell);
  const Totals performance = totals(&PLHomeFormReportListBottomCell::configPerformanceCell);
  const Totals supplier = totals(&PLHomeFormReportListBottomCell::configCellData);
  const Totals defect = totals(&PLHomeFormReportListBottomCell::configDefectCell);
  // The literal needs its own delimiter because the text (null) followed by a quote contains the
  // sequence that would end a plain raw string.
  const os::Value empty = json(R"json({"plannedDelivery":"","unfinishedNum":"","door":"",
      "abnormalShutdownNum":"(null)","hasATimeoutNum":"(null)","offTheStocksNum":"(null)"})json");
  // Each member has a different value, so a column that reads the wrong member shows up in the
  // texts.
  const os::Value full = json(R"({"plannedDelivery":"120","delivered":"80","defects":"1.5",
      "actualDeliveryRate":"66.6","unfinishedNum":"3","offTheStocksNum":"4",
      "abnormalShutdownNum":"2","noProcessingNum":"1","haveEvaluationNum":"6",
      "hasATimeoutNum":"5","averageProcessingTime":"7.5","shutdownRate":"90","timeout":"9",
      "door":"11","sanitaryAppliance":"x1"})");
  struct Case {
    const char* name;
    const Totals* operation;
    const os::Value* record;  // null: an absent record
    std::vector<const char*> texts;
  };
  // Position in texts is the column index. Defects keep two decimals (1.5 gives 1.50) while the
  // average time is rounded (7.5 gives 8). The text "(null)" is passed through in some columns and
  // becomes 0 in others: hasATimeoutNum shows "(null)" for complaints but 0 for performance.
  // Defect columns stay blank, not 0, when their member is missing.
  const Case cases[] = {
      {"delivery", &delivery, &full, {"120", "80", "-", "1.50", "0", "0", "0", "9"}},
      {"delivery absent", &delivery, nullptr, {"0", "0", "-", "0", "0", "0", "0", "0"}},
      {"repair", &repair, &full, {"3", "4", "-", "1", "6", "5", "8", "-", "-"}},
      {"repair absent", &repair, nullptr, {"0", "0", "-", "0", "0", "0", "0", "-", "-"}},
      {"complaint", &complaint, &full, {"3", "4", "-", "5", "8", "-"}},
      {"complaint empty", &complaint, &empty, {"0", "(null)", "-", "(null)", "0", "-"}},
      {"performance", &performance, &full, {"3", "4", "2", "1", "5", "8", "-", "-"}},
      {"performance empty", &performance, &empty, {"0", "(null)", "0", "0", "0", "0", "-", "-"}},
      {"supplier", &supplier, &full, {"3", "4", "5", "8", "-"}},
      {"supplier absent", &supplier, nullptr, {"0", "0", "0", "0", "-"}},
      {"defect", &defect, &full, {"11", "", "", "", "", "", "", "", "x1"}},
      {"defect empty", &defect, &empty, {"", "", "", "", "", "", "", "", ""}},
      {"defect absent", &defect, nullptr, {"", "", "", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    for (size_t i = 0; i < c.texts.size(); ++i) {
      // A new cell for each column keeps text written for the previous one from passing as this
      // one's result.
      PLHomeFormReportListBottomCell cell(ui::Rect(0, 0, 85, 50));
      (*c.operation)(cell, c.record, static_cast<int64_t>(i));
      EXPECT_EQ(cell.cellNameLab().text(), c.texts[i]) << c.name << " column " << i;
    }
    // Past the last column the label is left alone.
    PLHomeFormReportListBottomCell cell(ui::Rect(0, 0, 85, 50));
    // The length of texts also states how many columns the operation knows, so adding a column to
    // the cell needs another entry above, or this check fails.
    cell.cellNameLab().setText("kept");
    (*c.operation)(cell, c.record, static_cast<int64_t>(c.texts.size()));
    EXPECT_EQ(cell.cellNameLab().text(), "kept") << c.name;
  }
}

}  // namespace
