/*
 * Drives a tab bar whose underline can be moved in three ways: by the initial selection, by a
 * scroll ratio and by a page number. The scene lays out tabs 87 wide, adds the underline and
 * records the tags passed to the tap block. Positions are compared as distances between the centre
 * of the underline and the centre of a tab, so they don't depend on the left margin.
 */
#include "ui/widgets/PLMenuView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct MenuScene : WidgetScene {
  MenuScene(const std::vector<std::string>& names, int64_t showIndex, double leftMargin = 7.5) {
    menu = show(std::make_shared<PLMenuView>(ui::Rect(0, 100, 375, 44)));
    // The tabs are built before the underline, which is placed under the selected one.
    menu->setItemLeftMargin(leftMargin, 0, std::vector<double>(names.size(), 87), names, "#B4B4B4",
                            "#000000", ui::Font::named("PingFangSC-Semibold", 16), showIndex,
                            [this](int64_t tag) { tags.push_back(tag); });
    menu->setLineBottomMargin(2.5, 16, 3, "#00BA91");
    h.pump();
  }
  double lineCentre() { return menu->line()->center().x; }
  double tabCentre(size_t i) { return menu->buttons()[i]->frame().midX(); }
  std::shared_ptr<PLMenuView> menu;
  std::vector<int64_t> tags;
};

TEST(PLMenuView, TabsTouchFromTheLeftMarginWithTheirColoursAndTags) {
  MenuScene s({"全部", "待办", "已办"}, 0);
  const double lefts[] = {7.5, 94.5, 181.5};
  for (size_t i = 0; i < 3; ++i) {
    auto& tab = *s.menu->buttons()[i];
    EXPECT_EQ(tab.frame(), ui::Rect(lefts[i], 0, 87, 44));
    EXPECT_EQ(tab.tag(), static_cast<long>(i + 1));
    EXPECT_EQ(tab.isSelected(), i == 0);
    EXPECT_EQ(tab.titleLabel().font().pointSize(), 16);
  }
  EXPECT_EQ(s.menu->buttons()[0]->currentTitleColor(), PLColorFromHex("#000000"));
  EXPECT_EQ(s.menu->buttons()[1]->currentTitleColor(), PLColorFromHex("#B4B4B4"));
  // The total is the tabs alone, 3 x 87 = 261, without the left margin of 7.5.
  EXPECT_EQ(s.menu->totalWidth(), 261);
  EXPECT_EQ(s.menu->sting(), "全部");
  // The underline: under the first tab, 2.5 above the bottom, a pill in front of the tabs.
  auto& line = *s.menu->line();
  // The first tab's centre is 7.5 + 43.5 = 51, and half of the 16-wide line lies on each side of
  // it.
  EXPECT_EQ(line.frame(), ui::Rect(51 - 8, 44 - 2.5 - 3, 16, 3));
  EXPECT_EQ(line.layer().cornerRadius(), 1.5);
  // The last subview is drawn on top, so the line must come after the tabs.
  EXPECT_EQ(s.menu->subviews().back().get(), &line);
}

TEST(PLMenuView, TheUnderlineOfALaterSelectedTabShiftsByTheWholePercentage) {
  MenuScene s({"全部", "待办", "已办"}, 1);
  // The second tab starts 87 / 261 of the way along, which is cut to 33 percent: 0.33 x 261 =
  // 86.13, a little short of the tab's true offset of 87.
  EXPECT_NEAR(s.lineCentre() - s.tabCentre(0), 86.13, 1e-9);
  EXPECT_EQ(s.menu->rightButton(), s.menu->buttons()[1]);
  EXPECT_EQ(s.menu->sting(), "待办");
}

TEST(PLMenuView, TheUnderlineFollowsTheScrollRatio) {
  struct Case {
    int tabs;
    double ratio;
    double offsetFromFirstCentre;
  };
  // Within the pages the offset is ratio x tabs x 87, so 0.25 with two tabs gives 43.5. A negative
  // ratio moves the line half as far: -0.1 x 2 x 43.5 = -8.7. Past the end the offset stops at the
  // last tab, 2 x 87 = 174 for three tabs.
  const Case cases[] = {
      {2, 0.5, 87},            // under the second tab
      {2, 0.25, 43.5},         // half way
      {3, 1.0 / 3, 87},        // exactly one page
      {2, -0.1, -0.2 * 43.5},  // pulled left of the first page
      {3, 1.0, 174},           // beyond the last page: under the last tab
      {3, 1.5, 174},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabs << " tabs, ratio " << c.ratio);
    MenuScene s(std::vector<std::string>(static_cast<size_t>(c.tabs), "页"), 0);
    s.menu->makeBottomLineMovingWithScrollViewRatio(c.ratio);
    EXPECT_NEAR(s.lineCentre() - s.tabCentre(0), c.offsetFromFirstCentre, 1e-9);
  }
}

TEST(PLMenuView, TapsReportOneBasedTagsAndSelectTheTab) {
  MenuScene s({"全部", "待办", "已办"}, 0);
  s.h.tap(s.menu->buttons()[0]);
  s.h.tap(s.menu->buttons()[2]);
  // A tap on the tab that is already selected is reported again and leaves it selected.
  s.h.tap(s.menu->buttons()[2]);
  EXPECT_EQ(s.tags, (std::vector<int64_t>{1, 3, 3}));
  EXPECT_TRUE(s.menu->buttons()[2]->isSelected());
  EXPECT_FALSE(s.menu->buttons()[0]->isSelected());
  EXPECT_FALSE(s.menu->buttons()[2]->isHighlighted());
  EXPECT_EQ(s.menu->sting(), "已办");
}

TEST(PLMenuView, PageCallsSelectAndOnlyTheFullOneMovesTheUnderline) {
  MenuScene s({"全部", "待办", "已办"}, 0);
  // Pages count from zero, unlike the tags, so page 1 selects the second tab.
  s.menu->makeButtonsSelectedChangingWithResultScrollViewPage(1);
  EXPECT_TRUE(s.menu->buttons()[1]->isSelected());
  // The scroll view form changes only the selection; the underline stays where it was.
  EXPECT_EQ(s.lineCentre(), s.tabCentre(0));
  s.menu->makeButtonsSelectedChangingWithResultPage(2);
  EXPECT_TRUE(s.menu->buttons()[2]->isSelected());
  EXPECT_FALSE(s.menu->buttons()[1]->isSelected());
  EXPECT_NEAR(s.lineCentre(), s.tabCentre(2), 1e-9);
  // Selecting by page must not look like a tap, so the block stays silent.
  EXPECT_TRUE(s.tags.empty());
}

TEST(PLMenuView, RebuildingReplacesTabsAndLinesAndAnEmptyNameHasNoTitle) {
  MenuScene s({"全部", ""}, 0);
  EXPECT_FALSE(s.menu->buttons()[1]->titleForState(ui::StateNormal).has_value());
  s.menu->addBottomLineMarginLeft(10, 20, 0.5, "#E6E6E6");
  // The second, identical call must replace the first hairline; the subview count at the end would
  // show a leftover.
  s.menu->addBottomLineMarginLeft(10, 20, 0.5, "#E6E6E6");
  // The width is 375 - 10 - 20 = 345, and 44 - 0.5 = 43.5 puts the line on the bottom edge.
  EXPECT_EQ(s.menu->bottomLine()->frame(), ui::Rect(10, 43.5, 345, 0.5));
  // Rebuilding with one tab also replaces the block, here with none.
  s.menu->setItemLeftMargin(0, 0, {100}, {"一"}, "#B4B4B4", "#000000", ui::Font::systemFont(14), 0,
                            nullptr);
  s.menu->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  // One tab, one underline, one hairline.
  EXPECT_EQ(s.menu->subviews().size(), 3u);
  s.h.tap(s.menu->buttons()[0]);  // no block: nothing to call
  EXPECT_TRUE(s.tags.empty());
}

}  // namespace
