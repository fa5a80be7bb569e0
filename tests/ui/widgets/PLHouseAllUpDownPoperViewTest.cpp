/*
 * Opens a two-row popup menu at a point and checks its geometry, its row contents and the two ways
 * of closing it. The scene's constructor builds and shows the menu, so each test starts with it
 * open, and the row block collects its calls in a vector. A row tap must report once and close,
 * while a tap on the shade must close and report nothing.
 */
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownCell.h"

namespace {

struct MenuScene : WidgetScene {
  MenuScene() {
    menu = PLHouseAllUpDownPoperView::popoverView({"全部下载", "全部同步上传"},
                                                  {"house_alldownload", "house_allupdate"});
    // The point is the menu's top left corner: 375 - 160 - 15 = 200 leaves a margin of 15 on the
    // right of a 160-wide menu.
    menu->showToPoint({375 - 160 - 15, 98}, [this](int64_t row) { rows.push_back(row); });
    h.pump();
  }
  std::shared_ptr<PLHouseAllUpDownPoperView> menu;
  std::vector<int64_t> rows;
  PLHouseAllUpDownCell* cell(int64_t row) {
    return dynamic_cast<PLHouseAllUpDownCell*>(menu->tableView()->cellForRowAtIndexPath({0, row}));
  }
  // Menu and shade are attached separately, so the menu counts as closed only when both have left
  // their superview.
  bool open() { return menu->superview() || menu->shadeView()->superview(); }
};

TEST(PLHouseAllUpDownPoperView, OpensAtThePointOverTheShadeWithOneRowPerTitle) {
  MenuScene s;
  // The height follows the titles: two rows of 48 make 96.
  EXPECT_EQ(s.menu->convertRectTo(s.menu->bounds(), nullptr), ui::Rect(200, 98, 160, 96));
  EXPECT_TRUE(s.h.isVisible(s.menu.get()));
  auto shade = s.menu->shadeView();
  EXPECT_EQ(shade->convertRectTo(shade->bounds(), nullptr), ui::Rect(0, 0, 375, 812));
  EXPECT_EQ(shade->backgroundColor(), ui::Color(0, 0, 0, 0.65));
  // The order check below looks up both views in one list of siblings, which means something only
  // if they share a superview.
  ASSERT_EQ(shade->superview(), s.menu->superview());
  // The menu lies over the shade.
  auto& siblings = s.menu->superview()->subviews();
  EXPECT_GT(std::find(siblings.begin(), siblings.end(), s.menu) - siblings.begin(),
            std::find(siblings.begin(), siblings.end(), shade) - siblings.begin());

  const char* titles[] = {"全部下载", "全部同步上传"};
  const char* icons[] = {"house_alldownload", "house_allupdate"};
  for (int64_t row = 0; row < 2; ++row) {
    auto* cell = s.cell(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->label().text(), titles[row]);
    EXPECT_TRUE(s.h.isVisible(&cell->label()));
    EXPECT_EQ(cell->imgView().image()->name(), icons[row]);
    EXPECT_EQ(cell->frame().height(), 48);
    // Only the first row has the grey line along its bottom.
    ui::View* line = cell->contentView().findView(
        [](const ui::View& v) { return v.frame() == ui::Rect(0, 47.5, 160, 0.5); });
    EXPECT_EQ(line != nullptr, row == 0) << "row " << row;
  }
}

TEST(PLHouseAllUpDownPoperView, ARowTapReportsTheRowAndCloses) {
  MenuScene s;
  s.h.tapRow(s.menu->tableView().get(), {0, 1});
  EXPECT_EQ(s.rows, std::vector<int64_t>{1});
  EXPECT_FALSE(s.open());
  EXPECT_FALSE(s.shows("全部同步上传"));
}

TEST(PLHouseAllUpDownPoperView, AShadeTapClosesWithoutACall) {
  MenuScene s;
  s.h.tap(s.menu->shadeView());
  EXPECT_TRUE(s.rows.empty());
  EXPECT_FALSE(s.open());
  EXPECT_FALSE(s.shows("全部下载"));
}

}  // namespace
