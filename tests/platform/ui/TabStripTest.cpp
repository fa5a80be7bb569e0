// The tab strip over its paged list container, driven by taps and swipes: which title is
// selected and how it looks, where the line sits, which page shows, and when lists are made.
#include "platform/ui/TabStrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/PagedListContainer.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

struct Pages final : ui::PagedListContainerDataSource, ui::TabStripDelegate {
  int64_t numberOfListsInListContainerView(ui::PagedListContainer&) override { return count; }
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer&,
                                                              int64_t index) override {
    made.push_back(index);
    auto label = std::make_shared<ui::Label>();
    label->setText("page " + std::to_string(index));
    return label;
  }
  void tabStripDidSelectItemAtIndex(ui::TabStrip&, int64_t index) override {
    selected.push_back(index);
  }
  void tabStripDidClickSelectedItemAtIndex(ui::TabStrip&, int64_t index) override {
    tapped.push_back(index);
  }
  int64_t count = 3;
  std::vector<int64_t> made, selected, tapped;
};

struct StripScene {
  StripScene() {
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    pages = std::make_shared<Pages>();
    strip = std::make_shared<ui::TabStrip>(ui::Rect(0, 100, 300, 50));
    strip->setTitles({"近一周", "近一月", "近一年"});
    strip->setTitleColor(ui::Color::rgba255(153, 153, 153));
    strip->setTitleSelectedColor(ui::Color::rgba255(51, 51, 51));
    strip->setTitleLabelZoomEnabled(true);
    strip->setIndicatorLineColor(ui::Color::rgba255(0, 186, 145));
    strip->setDelegate(pages);
    container = std::make_shared<ui::PagedListContainer>(pages);
    container->setFrame(ui::Rect(0, 150, 300, 400));
    strip->setListContainer(container);
    root->view()->addSubview(strip);
    root->view()->addSubview(container);
    h.pump();
  }
  bool pageShows(int64_t index) {
    const std::string text = "page " + std::to_string(index);
    return h.find<ui::Label>([&](const ui::Label& l) { return l.text() == text; }) != nullptr;
  }

  ScreenHarness h;
  std::shared_ptr<Pages> pages;
  std::shared_ptr<ui::TabStrip> strip;
  std::shared_ptr<ui::PagedListContainer> container;
};

TEST(TabStrip, ATapSelectsTheTitleMovesTheLineAndShowsItsPage) {
  StripScene s;
  EXPECT_EQ(s.pages->made, std::vector<int64_t>{0});
  EXPECT_TRUE(s.pageShows(0));

  s.h.tap(s.strip->itemAtIndex(2));
  EXPECT_EQ(s.strip->selectedIndex(), 2);
  EXPECT_EQ(s.pages->tapped, std::vector<int64_t>{2});
  EXPECT_EQ(s.pages->selected, std::vector<int64_t>{2});
  EXPECT_EQ(s.container->currentIndex(), 2);
  EXPECT_TRUE(s.pageShows(2));
  EXPECT_FALSE(s.pageShows(0));
  // Selected: its own colour and the zoomed font; the others the plain ones.
  auto* chosen = s.strip->itemAtIndex(2);
  auto* other = s.strip->itemAtIndex(0);
  EXPECT_EQ(chosen->currentTitleColor(), ui::Color::rgba255(51, 51, 51));
  EXPECT_EQ(other->currentTitleColor(), ui::Color::rgba255(153, 153, 153));
  EXPECT_DOUBLE_EQ(chosen->titleLabel().font().pointSize(), 18);
  EXPECT_DOUBLE_EQ(other->titleLabel().font().pointSize(), 15);
  // Even widths; the line is as wide as the title, centred under it, at the bottom.
  EXPECT_DOUBLE_EQ(chosen->frame().minX(), 200);
  EXPECT_DOUBLE_EQ(chosen->frame().width(), 100);
  const ui::Rect line = s.strip->indicatorLine().frame();
  EXPECT_DOUBLE_EQ(line.width(), 54);
  EXPECT_DOUBLE_EQ(line.midX(), 250);
  EXPECT_DOUBLE_EQ(line.maxY(), 50);

  // A list once made is kept: going back asks for nothing new.
  s.h.tap(s.strip->itemAtIndex(0));
  s.h.tap(s.strip->itemAtIndex(2));
  EXPECT_EQ(s.pages->made, (std::vector<int64_t>{0, 2}));
}

TEST(TabStrip, ASwipeOfTheContainerSelectsTheTitleOfItsPage) {
  StripScene s;
  s.h.dragScrollView(&s.container->scrollView(), {-200, 0});
  EXPECT_EQ(s.container->currentIndex(), 1);
  EXPECT_EQ(s.strip->selectedIndex(), 1);
  EXPECT_EQ(s.pages->selected, std::vector<int64_t>{1});
  EXPECT_TRUE(s.pages->tapped.empty());
  EXPECT_TRUE(s.pageShows(1));
  EXPECT_EQ(s.strip->itemAtIndex(1)->currentTitleColor(), ui::Color::rgba255(51, 51, 51));

  // Too short a swipe falls back to the page it left.
  s.h.dragScrollView(&s.container->scrollView(), {-60, 0});
  EXPECT_EQ(s.strip->selectedIndex(), 1);
  EXPECT_DOUBLE_EQ(s.container->scrollView().contentOffset().x, 300);
}

TEST(TabStrip, ReloadingTheContainerMakesTheCurrentListAgain) {
  StripScene s;
  s.h.tap(s.strip->itemAtIndex(1));
  s.container->reloadData();
  EXPECT_EQ(s.pages->made, (std::vector<int64_t>{0, 1, 1}));
  EXPECT_EQ(s.container->validListDict().size(), 1u);
  EXPECT_TRUE(s.pageShows(1));

  // Fewer lists: the current page moves to the last one.
  s.h.tap(s.strip->itemAtIndex(2));
  s.pages->count = 1;
  s.container->reloadData();
  EXPECT_EQ(s.container->currentIndex(), 0);
  s.h.pump();
  EXPECT_TRUE(s.pageShows(0));
}

TEST(TabStrip, TitlesAtTheirOwnWidthWhenTheEvenSpacingIsOff) {
  StripScene s;
  s.strip->setAverageCellSpacingEnabled(false);
  s.strip->setCellSpacing(20);
  s.h.pump();
  // "近一周" zoomed: 3 × 18 wide, plus the spacing; the next one follows at 3 × 15 + 20.
  EXPECT_DOUBLE_EQ(s.strip->itemAtIndex(0)->frame().width(), 74);
  EXPECT_DOUBLE_EQ(s.strip->itemAtIndex(1)->frame().minX(), 74);
  EXPECT_DOUBLE_EQ(s.strip->itemAtIndex(1)->frame().width(), 65);
}

TEST(TabStrip, AFixedLineWidthStaysCentredUnderEachTitle) {
  StripScene s;
  s.strip->setIndicatorLineWidth(30);
  for (int64_t index : {0, 2}) {
    s.h.tap(s.strip->itemAtIndex(index));
    s.h.pump();
    const ui::Rect line = s.strip->indicatorLine().frame();
    EXPECT_DOUBLE_EQ(line.width(), 30);
    EXPECT_DOUBLE_EQ(line.midX(), s.strip->itemAtIndex(index)->frame().midX());
  }
}

}  // namespace

namespace {

TEST(TabStrip, DotsShowOnTheTitlesWhoseStateIsOn) {
  StripScene s;
  s.strip->setDotSize({6, 6});
  s.strip->setDotColor(ui::Color::rgba255(255, 117, 95));
  // Fewer states than titles: the rest are off.
  s.strip->setDotStates({false, true});
  s.h.pump();
  EXPECT_FALSE(s.h.isVisible(s.strip->dotAtIndex(0)));
  ASSERT_TRUE(s.h.isVisible(s.strip->dotAtIndex(1)));
  EXPECT_FALSE(s.h.isVisible(s.strip->dotAtIndex(2)));
  EXPECT_EQ(s.strip->dotAtIndex(3), nullptr);
  const ui::Rect dot = s.strip->dotAtIndex(1)->frame();
  EXPECT_DOUBLE_EQ(dot.width(), 6);
  EXPECT_EQ(s.strip->dotAtIndex(1)->backgroundColor(), ui::Color::rgba255(255, 117, 95));
  // Beside the end of the title's text (3 × 15 wide, centred at 150).
  EXPECT_DOUBLE_EQ(dot.minX(), 150 + 22.5);

  // New titles keep the states by position; a dot never takes a tap from its title.
  s.strip->setTitles({"客厅", "卧室"});
  s.strip->reloadData();
  s.h.pump();
  ASSERT_TRUE(s.h.isVisible(s.strip->dotAtIndex(1)));
  s.h.tap(s.strip->itemAtIndex(1));
  EXPECT_EQ(s.strip->selectedIndex(), 1);
}

TEST(TabStrip, ReloadingTheStripAsksTheContainerForItsPagesAgain) {
  StripScene s;
  s.strip->setTitles({"一", "二", "三", "四"});
  s.pages->count = 4;
  s.strip->reloadData();
  s.h.pump();
  EXPECT_EQ(s.pages->made, (std::vector<int64_t>{0, 0}));
  EXPECT_EQ(s.container->numberOfLists(), 4);
  s.h.tap(s.strip->itemAtIndex(3));
  EXPECT_TRUE(s.pageShows(3));
}

TEST(TabStrip, TitleColoursBlendWhileAFingerMovesThePages) {
  const ui::Color plain = ui::Color::rgba255(153, 153, 153);
  const ui::Color chosen = ui::Color::rgba255(51, 51, 51);
  auto grey = [](double level) { return ui::Color(level, level, level); };
  for (const bool blending : {true, false}) {
    SCOPED_TRACE(blending);
    StripScene s;
    s.strip->setTitleColorGradientEnabled(blending);
    const ui::Rect page = s.container->frame();
    auto touch =
        s.h.drag({page.midX() + 100, page.midY()}, {page.midX() - 50, page.midY()}, 0.3, 10, false);
    // The share of the way to the second page that the finger has moved it.
    const double t = s.container->scrollView().contentOffset().x / page.width();
    ASSERT_GT(t, 0.3);
    ASSERT_LT(t, 0.7);
    const double from = 51 / 255.0, to = 153 / 255.0;
    EXPECT_EQ(s.strip->itemAtIndex(0)->currentTitleColor(),
              blending ? grey(from + (to - from) * t) : chosen);
    EXPECT_EQ(s.strip->itemAtIndex(1)->currentTitleColor(),
              blending ? grey(to + (from - to) * t) : plain);
    EXPECT_EQ(s.strip->itemAtIndex(2)->currentTitleColor(), plain);
    s.h.release(touch);
    s.h.advance(1);
    // Settled on the second page: the selection's colours alone.
    EXPECT_EQ(s.strip->selectedIndex(), 1);
    EXPECT_EQ(s.strip->itemAtIndex(0)->currentTitleColor(), plain);
    EXPECT_EQ(s.strip->itemAtIndex(1)->currentTitleColor(), chosen);
  }
}

}  // namespace
