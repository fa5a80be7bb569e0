/*
 * Lays out a two-item menu and taps its titles, checking frames, triangles, the open title and the
 * reported indexes. The scene's block collects each report in order. A tap opens, closes or moves
 * the open item, and setValuedArray closes it without a tap.
 */
#include "missions/list/filters/PLTrangleSquareMenuView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/missions/list/filters/FilterScene.h"

namespace {

struct MenuScene : WidgetScene {
  MenuScene() {
    menu->setColorArray({"flag_gn_16_16", "house_haveRepair"});
    menu->setDataSource({"任务类型", "任务状态"});
    menu->setBlock([this](int64_t index) { reported.push_back(index); });
    show(menu);
  }
  std::shared_ptr<PLTrangleSquareMenuView> menu =
      std::make_shared<PLTrangleSquareMenuView>(ui::Rect{0, 100, 375, 44});
  std::vector<int64_t> reported;
};

TEST(PLTrangleSquareMenuView, ItemsShareTheScreensWidth) {
  MenuScene s;
  EXPECT_EQ(s.menu->lenth(), 187.5);
  ASSERT_EQ(s.menu->itemsArr().size(), 2u);
  EXPECT_EQ(s.menu->itemsArr()[0]->frame(), (ui::Rect{0, 0, 187.5, 44}));
  EXPECT_EQ(s.menu->itemsArr()[1]->frame(), (ui::Rect{187.5, 0, 187.5, 44}));
  ASSERT_EQ(s.menu->separators().size(), 1u);
  // Half a point wide and centred on the border between the items: 187.5 - 0.25 = 187.25.
  EXPECT_EQ(s.menu->separators()[0]->frame(), (ui::Rect{187.25, 0, 0.5, 44}));
  // The triangle ends 15 points from the item's right edge, as 23.65 - 8.65 = 15, and is centred
  // in the height: (44 - 6.5) / 2 = 18.75.
  EXPECT_EQ(s.menu->triangleArr()[1]->frame(), (ui::Rect{375 - 23.65, 18.75, 8.65, 6.5}));
  EXPECT_EQ(s.menu->valuedArray(), (std::vector<bool>{false, false}));
}

TEST(PLTrangleSquareMenuView, ATapSetsTheOpenTitleAndTheNextClearsIt) {
  MenuScene s;
  s.h.tap(s.h.button("任务状态"));
  EXPECT_EQ(s.menu->string(), "任务状态");
  EXPECT_TRUE(s.menu->triangleArr()[1]->isSelected());
  EXPECT_FALSE(pointsDown(*s.menu->triangleArr()[1]));
  s.h.tap(s.h.button("任务状态"));
  EXPECT_EQ(s.menu->string(), std::nullopt);
  // This menu reports the item's index counted from 0, for closing as well as opening.
  EXPECT_EQ(s.reported, (std::vector<int64_t>{1, 1}));
  EXPECT_TRUE(pointsDown(*s.menu->triangleArr()[1]));

  s.h.tap(s.h.button("任务类型"));
  s.h.tap(s.h.button("任务状态"));
  EXPECT_EQ(s.menu->string(), "任务状态");
  EXPECT_FALSE(s.menu->itemsArr()[0]->isSelected());
  EXPECT_TRUE(pointsDown(*s.menu->triangleArr()[0]));
  s.menu->setValuedArray({false, true});
  EXPECT_EQ(s.menu->oldItem(), nullptr);
  EXPECT_FALSE(s.menu->itemsArr()[1]->isSelected());
  EXPECT_TRUE(pointsDown(*s.menu->triangleArr()[1]));
  // Moving from one title to the other reported only the new one, and closing through
  // setValuedArray added no report.
  EXPECT_EQ(s.reported, (std::vector<int64_t>{1, 1, 0, 1}));
}

}  // namespace
