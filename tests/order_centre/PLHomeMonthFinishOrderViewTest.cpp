// The filter pop-up on the key window: item 0 stands alone, the other items add up, reset goes
// back to item 0, and the panel's geometry on a 375-point screen.
#include "order_centre/PLHomeMonthFinishOrderView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "manager_home/PLSwitchCityCollectionViewCell.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLShadowButton.h"

namespace {

// The scene puts the filter on the window and reads it through its cells. Only y of the rectangle
// matters: the view replaces the 10 by 10 size with the window's width and the height left beneath
// y.
struct FilterScene : WidgetScene {
  explicit FilterScene(std::vector<std::string> titles = {"全部", "报修", "投诉", "咨询", "表扬"},
                       double y = 88) {
    filter = std::make_shared<PLHomeMonthFinishOrderView>(ui::Rect(0, y, 10, 10));
    filter->setDataSourceArrary(std::move(titles));
    filter->show();
    h.pump();
  }
  ui::CollectionView& grid() { return *filter->orderCollectionView(); }
  PLSwitchCityCollectionViewCell* item(int64_t i) {
    // The result is null when the grid has no cell of this class at the index, for instance
    // because the item is not on screen.
    return dynamic_cast<PLSwitchCityCollectionViewCell*>(grid().cellForItemAtIndexPath({0, i}));
  }
  void choose(int64_t i) {
    // The pump after the tap lets the grid settle, so that a test reads the cells as they look
    // after the choice.
    h.tapItem(&grid(), {0, i});
    h.pump();
  }
  // The items drawn chosen, as a person sees them.
  std::vector<int64_t> drawnChosen() {
    // The result is in item order, whatever the order of the taps. Each item's cell is used
    // directly, so the titles must be few enough for all items to be on screen.
    std::vector<int64_t> out;
    for (int64_t i = 0; i < grid().numberOfItemsInSection(0); ++i)
      if (item(i)->cellContentLab().textColor() == PLThemeGreenColor()) out.push_back(i);
    return out;
  }
  std::shared_ptr<PLHomeMonthFinishOrderView> filter;
};

// The selection is never empty. Tapping 2, 3, 2 gives {2}, then {2, 3}, then {3}; tapping 3 twice
// would leave nothing, so item 0 comes back. Choosing another item drops 0, and choosing 0 drops
// the rest, but tapping 0 when it stands alone does not take it out.
TEST(PLHomeMonthFinishOrderView, ChoosingKeepsItemZeroExclusive) {
  using Picks = std::vector<int64_t>;
  struct Case {
    const char* name;
    Picks taps;
    Picks chosen;
  };
  const Case cases[] = {
      {"new", {}, {0}},
      {"two others add up in order", {3, 2}, {3, 2}},
      {"choosing one again takes it out", {2, 3, 2}, {3}},
      {"taking the last one out brings 0 back", {3, 3}, {0}},
      {"0 clears the others", {2, 3, 0}, {0}},
      {"0 again stays alone", {0, 0}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterScene s;
    for (int64_t tap : c.taps) s.choose(tap);
    EXPECT_EQ(s.filter->dataSelectIndexs(), c.chosen);
    // The filter keeps its indexes in the order they were tapped, as with {3, 2}, while the drawn
    // ones are gathered by position, so the comparison needs a sorted copy.
    Picks drawn = c.chosen;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(s.drawnChosen(), drawn);
  }
}

// Confirm leaves both the choice and the panel as they are, so closing it is up to the owner. The
// last tap falls 40 points above the view's bottom, far beneath the 156 points of grid and
// buttons, and so meets the bare backdrop.
TEST(PLHomeMonthFinishOrderView, ResetGoesBackToItemZeroAndConfirmChangesNothing) {
  FilterScene s;
  s.choose(1);
  s.choose(4);
  s.h.tap(&s.filter->confirmButton());
  s.h.pump();
  EXPECT_EQ(s.filter->dataSelectIndexs(), (std::vector<int64_t>{1, 4}));
  EXPECT_TRUE(s.h.isVisible(s.filter.get()));

  s.h.tap(&s.filter->resetButton());
  s.h.pump();
  EXPECT_EQ(s.filter->dataSelectIndexs(), (std::vector<int64_t>{0}));
  EXPECT_EQ(s.drawnChosen(), (std::vector<int64_t>{0}));

  // Neither button nor the backdrop takes the panel off the window.
  s.h.tapAt(s.filter.get(), {100, s.filter->bounds().height() - 40});
  s.h.pump();
  EXPECT_EQ(s.filter->superview(), s.h.window.get());
  EXPECT_TRUE(s.h.isVisible(s.filter.get()));
}

TEST(PLHomeMonthFinishOrderView, ItemsShowTheirTitleInTheChosenOrUnchosenLook) {
  FilterScene s;
  // Choosing item 2 takes item 0 out, which gives one cell of either look in the same scene. Item
  // 0 has thus also been through the change back from the chosen look.
  s.choose(2);
  struct Case {
    int64_t item;
    const char* title;
    ui::Color background, border, text;
  };
  const ui::Color unchosenGrey = PLRGBColor(102, 102, 102);
  const Case cases[] = {
      {0, "全部", ui::Color::whiteColor(), PLRGBColor(240, 240, 240), unchosenGrey},
      {2, "投诉", PLRGBColor(0, 186, 145, 0.1), PLThemeGreenColor(), PLThemeGreenColor()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto* cell = s.item(c.item);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(s.h.isVisible(&cell->cellContentLab()));
    EXPECT_EQ(cell->cellContentLab().text(), c.title);
    EXPECT_EQ(cell->contentView().backgroundColor(), c.background);
    EXPECT_EQ(cell->contentView().layer().borderColor(), c.border);
    EXPECT_EQ(cell->cellContentLab().textColor(), c.text);
    EXPECT_EQ(cell->contentView().layer().borderWidth(), 1);
    // The radius of 16 is half the item's height of 32, which makes the ends fully round. A change
    // to the item height needs a matching change here.
    EXPECT_EQ(cell->contentView().layer().cornerRadius(), 16);
    EXPECT_TRUE(cell->contentView().clipsToBounds());
    EXPECT_EQ(cell->cellContentLab().frame(), cell->contentView().bounds());
  }
}

TEST(PLHomeMonthFinishOrderView, ThePanelHangsFromItsHeightWithThreeItemsARow) {
  // Four titles make one full row and a second row with a single item, the case where the centring
  // shows.
  FilterScene s({"全部", "报修", "投诉", "咨询"}, 120);
  const ui::Rect window = s.h.window->bounds();
  EXPECT_EQ(s.filter->frame(), ui::Rect(0, 120, window.width(), window.height() - 120));
  EXPECT_EQ(s.filter->yPoint(), 120);
  EXPECT_EQ(s.filter->backgroundColor(), PLRGBColor(0, 0, 0, 0.1));
  EXPECT_EQ(s.grid().frame(), ui::Rect(0, 0, 375, 100));
  EXPECT_EQ(s.grid().backgroundColor(), ui::Color::whiteColor());
  struct Case {
    int64_t item;
    ui::Rect frame;
  };
  // Three items of 105 with 15 between them and at the edges fill 375, which puts the columns at
  // 15, 135 and 255. Item 3 is alone in its row and sits at (375 - 105) / 2 = 135 rather than at
  // 15. Its y is 20 + 32 + 10 = 62.
  for (const auto& c :
       {Case{0, {15, 20, 105, 32}}, Case{2, {255, 20, 105, 32}}, Case{3, {135, 62, 105, 32}}}) {
    SCOPED_TRACE(c.item);
    ASSERT_NE(s.item(c.item), nullptr);
    EXPECT_EQ(s.item(c.item)->frame(), c.frame);
  }
  // A line of one item is centred.
  // The buttons share the width under the grid: 156 points of panel in all.
  EXPECT_EQ(s.filter->resetButton().frame(), ui::Rect(0, 100, 187.5, 56));
  EXPECT_EQ(s.filter->confirmButton().frame(), ui::Rect(187.5, 100, 187.5, 56));
  EXPECT_EQ(s.filter->resetButton().titleForState(ui::StateNormal), " 重置");
  EXPECT_EQ(s.filter->confirmButton().titleForState(ui::StateNormal), " 确认");
  EXPECT_EQ(s.filter->confirmButton().backgroundColor(), PLThemeGreenColor());
  EXPECT_EQ(s.filter->resetButton().backgroundColor(), ui::Color::whiteColor());
}

// Even without titles the selection reads {0} after a reset. The index then refers to no item, so
// code that looks up the title must check the list first.
TEST(PLHomeMonthFinishOrderView, WithoutTitlesThereIsNothingToChoose) {
  FilterScene s({});
  EXPECT_EQ(s.grid().numberOfItemsInSection(0), 0);
  EXPECT_TRUE(s.grid().visibleCells().empty());
  s.h.tap(&s.filter->resetButton());
  EXPECT_EQ(s.filter->dataSelectIndexs(), (std::vector<int64_t>{0}));
}

}  // namespace
