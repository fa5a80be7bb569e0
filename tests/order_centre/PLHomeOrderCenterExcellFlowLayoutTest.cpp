// The statistics grid's sheet layout and its figure cell: content sizes as rows come and go, and
// the text each column makes of an engineer's row.
#include "order_centre/PLHomeOrderCenterExcellFlowLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "order_centre/PLHomeOrderCenterGatherCollectionViewCell.h"
#include "platform/ui/CollectionView.h"
#include "tests/support/platform/LayoutMeeting.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Sections of the given item counts.
struct Items final : ui::CollectionViewDataSource {
  std::vector<int64_t> sections;
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(sections.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override {
    // The bounds-checked access throws if the grid asks for a section that the current counts do
    // not have, instead of reading past the end.
    return sections.at(static_cast<size_t>(section));
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    // The identifier must be the one the scene registers its cell class under.
    return view.dequeueReusableCellWithReuseIdentifier("cell", path);
  }
};

struct GridScene : WidgetScene {
  GridScene() {
    // The width of 275 is exactly five columns of 55, so the whole width of a full row is on
    // screen and the tests need to scroll only vertically.
    grid = std::make_shared<ui::CollectionView>(ui::Rect(0, 0, 275, 400), layout);
    grid->registerClass<PLHomeOrderCenterGatherCollectionViewCell>("cell");
    grid->setDataSource(items);
    show(grid);
  }
  // The counts change before reloadData, which makes the grid ask for them again. The pump then
  // lets the layout run, so the returned content size belongs to the new counts.
  ui::Size reload(std::vector<int64_t> sections) {
    items->sections = std::move(sections);
    grid->reloadData();
    h.pump();
    return grid->contentSize();
  }
  std::shared_ptr<PLHomeOrderCenterExcellFlowLayout> layout =
      std::make_shared<PLHomeOrderCenterExcellFlowLayout>();
  std::shared_ptr<Items> items = std::make_shared<Items>();
  std::shared_ptr<ui::CollectionView> grid;
};

// The height is 40 times (items / 5 + 1) in whole division: 7 items give 2 rows and 80, while 10
// items give 3 rows and 120. No items still give 40. The width is 55 for each item up to five, and
// the widest value so far is kept, so 3 items after 10 stay at 275 instead of 165.
TEST(PLHomeOrderCenterExcellFlowLayout, TheSheetGrowsByRowsOfFiveAndNeverNarrows) {
  struct Case {
    const char* name;
    std::vector<std::vector<int64_t>> reloads;
    ui::Size content;
  };
  const Case cases[] = {
      {"no section", {{}}, {0, 40}},    {"an empty section", {{0}}, {0, 40}},
      {"3 items", {{3}}, {165, 40}},    {"7 items", {{7}}, {275, 80}},
      {"10 items", {{10}}, {275, 120}}, {"10 then 3", {{10}, {3}}, {275, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridScene s;
    ui::Size content;
    // The reloads go to one scene, since the kept width lives on from one reload to the next. Only
    // the size after the last one is compared.
    for (const auto& sections : c.reloads) content = s.reload(sections);
    EXPECT_EQ(content, c.content);
  }
}

TEST(PLHomeOrderCenterExcellFlowLayout, ItemsSitInColumnsOf55AndRowsOf40) {
  GridScene s;
  s.reload({7});
  // Item i stands in column i % 5 and row i / 5. For item 6 this is column 1 and row 1, so its
  // frame starts at (55, 40).
  const std::vector<ui::Rect> expected = {{0, 0, 55, 40},   {55, 0, 55, 40},  {110, 0, 55, 40},
                                          {165, 0, 55, 40}, {220, 0, 55, 40}, {0, 40, 55, 40},
                                          {55, 40, 55, 40}};
  for (int64_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    auto* cell = s.grid->cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->frame(), expected[static_cast<size_t>(i)]);
  }
  // A scroll step keeps the frames: the sheet is laid out on a reload only.
  s.grid->setContentOffset({0, 20});
  s.h.pump();
  EXPECT_EQ(s.grid->cellForItemAtIndexPath(ui::IndexPath::forItem(6, 0))->frame(),
            ui::Rect(55, 40, 55, 40));
}

TEST(PLHomeOrderCenterExcellFlowLayout, ScrolledAnywhereTheSheetShowsEveryItemOnScreen) {
  GridScene s;
  // Sections go on in the row where the one before ended.
  s.reload({23, 7, 0, 41, 200});
  // The offsets cover a row edge, half a point before one, a pull above the top and places beneath
  // the sheet. The last section starts at 520 and has 40 rows, so its items end at 2120, and
  // 5000.25 and 9000 lie past them.
  const ui::Point offsets[] = {{0, 0},   {0, 40},   {0, 39.5},    {0, 2000},
                               {0, -30}, {0, 1210}, {0, 5000.25}, {0, 9000}};
  for (const ui::Point offset : offsets) {
    SCOPED_TRACE(offset.y);
    s.grid->setContentOffset(offset);
    s.h.pump();
    const ui::Rect bounds = s.grid->bounds();
    const auto all = s.layout->layoutAttributesForElementsInRect(bounds);
    // The layout hands out the attributes of all items whatever rectangle it is asked for: 23 + 7
    // + 0 + 41 + 200 = 271. This makes the list a complete reference for the checks that follow.
    ASSERT_EQ(all.size(), 271u);
    const auto shown = s.grid->indexPathsForVisibleItems();
    // Both sides are sets because the order of the visible items does not matter here.
    EXPECT_EQ(std::set<ui::IndexPath>(shown.begin(), shown.end()), meeting(all, bounds));
    // The collection view's own reading leaves out nothing that meets a rectangle.
    std::vector<ui::LayoutAttributesPtr> scratch;
    // The narrower reading may return items outside the rectangle, so both sides are filtered
    // before they are compared. The rectangles include one of a single point and one with a
    // negative height, where a simple comparison of edges could miss items.
    for (const ui::Rect rect :
         {bounds, ui::Rect(10, offset.y + 80, 1, 1), ui::Rect(0, offset.y, 275, 40),
          ui::Rect(0, offset.y + 40, 55, -40)})
      EXPECT_EQ(meeting(s.layout->layoutAttributesInRect(rect, scratch), rect), meeting(all, rect));
  }
  // A section of n items moves the start of the next one down by n / 5 whole rows. The first four
  // give 160 + 40 + 0 + 320 = 520. The row at 800 is then the section's row 7, starting with item
  // 35, and x 60 falls in column 1, which is item 36.
  s.grid->setContentOffset({0, 800});
  s.h.pump();
  // The last section began at y 520: the row at y 800 holds its items 35 to 39.
  EXPECT_EQ(s.grid->indexPathForItemAtPoint({60, 810}), ui::IndexPath::forItem(36, 4));
}

// The figure repeats every five indexes: 5 shows the same as 0, 7 the same as 2, 8 the same as 3
// and 14 the same as 4. A missing count gives an empty text but a missing rate gives 0%. Rates are
// multiplied by 100 without padding zeros, so 0.85 reads 85% and 0.125 reads 12.5%. A negative
// index shows nothing.
TEST(PLHomeOrderCenterGatherCollectionViewCell, EachColumnShowsItsFigure) {
  struct Case {
    os::Value row;
    int64_t index;
    const char* text;
  };
  const Case cases[] = {
      {{{"scrambleCount", 12}}, 0, "12"},
      {{{"scrambleCount", 12}}, 5, "12"},
      {os::Value::object(), 0, ""},
      {{{"complete", 7}}, 1, "7"},
      {{{"processing", 2}}, 7, "2"},
      {{{"closeRate", 0.85}}, 8, "85%"},
      {{{"closeRate", 0.8523}}, 3, "85.23%"},
      {{{"closeRate", 0.333333}}, 3, "33.3333%"},
      {{{"closeRate", 0.125}}, 3, "12.5%"},
      {os::Value::object(), 3, "0%"},
      {{{"weChatSatisfaction", 1}}, 14, "100%"},
      {os::Value::object(), 4, "0%"},
      {{{"scrambleCount", 12}, {"closeRate", 0.5}}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.dump() + " at " + std::to_string(c.index));
    PLHomeOrderCenterGatherCollectionViewCell cell;
    // Cells are reused, so configure must replace the old text even where the new one is empty.
    // Without this text beforehand, a label left untouched would pass for an empty one.
    cell.cellNameLab().setText("before");
    cell.configure(*PLOrderCenterStatisticsTotalModel::fromDictionary(c.row), c.index);
    EXPECT_EQ(cell.cellNameLab().text(), c.text);
  }
}

}  // namespace
