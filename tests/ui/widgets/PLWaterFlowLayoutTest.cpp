/*
 * Checks a waterfall layout that puts each item under the column ending highest and stacks
 * sections with headers, insets and footers. Rooms is data source and layout delegate in one, so a
 * test describes a whole grid by filling its fields; Grid joins it to a layout and a collection
 * view and shows them in a scene. The expected frames are worked out by hand from those fields.
 * Rooms also logs each height question, which lets a test see when the layout measures again.
 */
#include "ui/widgets/PLWaterFlowLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using ui::IndexPath;
using ui::Rect;

// Both stay empty, since the tests look at frames and not at content.
struct Tile : ui::CollectionViewCell {};
struct Band : ui::CollectionReusableView {};

// A grid of rooms: `heights[s]` are the item heights of section s; the optional answers are
// given only when set, as a delegate that leaves those messages out.
struct Rooms : ui::CollectionViewDataSource, PLWaterFlowLayoutDelegate {
  std::vector<std::vector<double>> heights;
  std::optional<int64_t> columns;
  std::optional<double> columnMargin, rowMargin, header, footer;
  std::optional<ui::EdgeInsets> insets;
  // One entry for each height question, in the order asked. A test clears it to count the next
  // round alone.
  std::vector<IndexPath> asked;

  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(heights.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t s) override {
    return static_cast<int64_t>(heights[static_cast<size_t>(s)].size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const IndexPath& p) override {
    return cv.dequeueReusableCellWithReuseIdentifier("tile", p);
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& cv, const std::string& kind, const IndexPath& p) override {
    return cv.dequeueReusableSupplementaryViewOfKind(kind, "band", p);
  }
  double waterfallFlowLayout(PLWaterFlowLayout&, const IndexPath& p, double) override {
    asked.push_back(p);
    // Nothing checks the indexes here, so a test that changes heights has to call reloadData()
    // before the layout asks about the old items again.
    return heights[static_cast<size_t>(p.section)][static_cast<size_t>(p.item())];
  }
  std::optional<int64_t> columnCountInSection(PLWaterFlowLayout&, int64_t) override {
    return columns;
  }
  std::optional<double> columnMarginInSection(PLWaterFlowLayout&, int64_t) override {
    return columnMargin;
  }
  std::optional<double> rowMarginInSection(PLWaterFlowLayout&, int64_t) override {
    return rowMargin;
  }
  std::optional<ui::EdgeInsets> edgeInsetsInSection(PLWaterFlowLayout&, int64_t) override {
    return insets;
  }
  std::optional<double> heightForHeaderInSection(PLWaterFlowLayout&, int64_t) override {
    return header;
  }
  std::optional<double> heightForFooterInSection(PLWaterFlowLayout&, int64_t) override {
    return footer;
  }
};

struct Grid {
  explicit Grid(std::shared_ptr<Rooms> r) : rooms(std::move(r)) {
    // layout is ready here because member initialisers run before this body. The delegate is set
    // before the view is made, so the first layout pass already gets its answers.
    layout->setDelegate(rooms);
    // 5000 points are high enough for all the items of these tests to be on screen. item() depends
    // on that, because the view hands out only cells it is showing.
    view = std::make_shared<ui::CollectionView>(Rect(0, 0, 375, 5000), layout);
    view->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    // The identifiers have to match those that Rooms dequeues. Headers and footers share "band"
    // and differ by kind.
    view->registerClass<Tile>("tile");
    view->registerSupplementaryClass<Band>(ui::kCollectionElementKindSectionHeader, "band");
    view->registerSupplementaryClass<Band>(ui::kCollectionElementKindSectionFooter, "band");
    view->setDataSource(rooms);
    scene.show(view);
  }
  // The frame of the shown cell.
  Rect item(int64_t i, int64_t s = 0) {
    auto* cell = view->cellForItemAtIndexPath(IndexPath::forItem(i, s));
    // No expected frame has negative values, so a missing cell fails the comparison without a null
    // being dereferenced.
    return cell ? cell->frame() : Rect(-1, -1, -1, -1);
  }
  // Asks the layout and not the view, so it tells where a header or footer is meant to go, whether
  // or not one is shown. Item 0 of the section stands for it.
  Rect supplementary(const char* kind, int64_t s) {
    auto attrs = layout->layoutAttributesForSupplementaryViewOfKind(kind, IndexPath::forItem(0, s));
    return attrs ? attrs->frame : Rect(-1, -1, -1, -1);
  }

  WidgetScene scene;
  std::shared_ptr<Rooms> rooms;
  std::shared_ptr<PLWaterFlowLayout> layout = std::make_shared<PLWaterFlowLayout>();
  std::shared_ptr<ui::CollectionView> view;
};

// 15 points everywhere: 375 - 2 x 15 for the insets - 2 x 15 for the gaps leaves 315, or 105 for
// each of the three columns. Header and footer stay unset unless a test fills them in.
std::shared_ptr<Rooms> buildingRooms(std::vector<std::vector<double>> heights) {
  auto rooms = std::make_shared<Rooms>();
  rooms->heights = std::move(heights);
  rooms->columns = 3;
  rooms->columnMargin = 15;
  rooms->rowMargin = 15;
  rooms->insets = ui::EdgeInsets{15, 15, 15, 15};
  return rooms;
}

TEST(PLWaterFlowLayout, ItemsGoUnderTheColumnThatEndsHighest) {
  Grid g(buildingRooms({{100, 50, 80, 30, 10}}));
  // 375 wide, insets 15 and margins 15: three 105-wide columns.
  EXPECT_EQ(g.item(0), Rect(15, 15, 105, 100));
  EXPECT_EQ(g.item(1), Rect(135, 15, 105, 50));
  EXPECT_EQ(g.item(2), Rect(255, 15, 105, 80));
  // The second column ends highest (65): the fourth goes under it, a row margin apart.
  EXPECT_EQ(g.item(3), Rect(135, 80, 105, 30));
  // Then the third (95) before the first (115) and the second (110).
  EXPECT_EQ(g.item(4), Rect(255, 110, 105, 10));
  // The columns end at 115, 110 and 120. The lowest of them plus the bottom inset gives the
  // height.
  EXPECT_EQ(g.view->contentSize().height, 120 + 15);
}

TEST(PLWaterFlowLayout, EqualBottomsFillColumnsFromTheLeftAndDefaultsApplyWithoutAnswers) {
  auto rooms = std::make_shared<Rooms>();
  rooms->heights = {{40, 40, 40, 40}};
  Grid g(rooms);
  // 3 columns, 10-point gaps, top and bottom insets 10, no side insets, no header or footer.
  const double w = (375 - 20) / 3.0;
  EXPECT_EQ(g.item(0), Rect(0, 10, w, 40));
  EXPECT_EQ(g.item(1), Rect(w + 10, 10, w, 40));
  EXPECT_EQ(g.item(2), Rect(2 * (w + 10), 10, w, 40));
  // All three columns end at 50, so the tie goes to the leftmost, and the row gap of 10 puts the
  // item at 60.
  EXPECT_EQ(g.item(3), Rect(0, 60, w, 40));
  // One entry per item: without a header or footer height there are no attributes for them.
  EXPECT_EQ(g.layout->attrsArray().size(), 4u);
  // The fourth item ends at 60 + 40 = 100, and the bottom inset adds 10.
  EXPECT_EQ(g.view->contentSize().height, 110);
}

TEST(PLWaterFlowLayout, SectionsStackHeaderInsetsItemsAndFooter) {
  auto rooms = buildingRooms({{100, 50}, {}, {20}});
  rooms->header = 24.5;
  rooms->footer = 8;
  Grid g(rooms);
  // Headers and footers take the width of the screen, not of the view, so the expected width is
  // read from the screen and not written as 375.
  const double screenWidth = ui::Screen::main().bounds().size.width;
  // Section 0: header, top inset, items, bottom inset, footer under the lowest column.
  EXPECT_EQ(g.supplementary(ui::kCollectionElementKindSectionHeader, 0),
            Rect(0, 0, screenWidth, 24.5));
  EXPECT_EQ(g.item(0, 0), Rect(15, 39.5, 105, 100));
  // 24.5 + 15 + 100 + 15 = 154.5. Adding the footer's 8 gives 162.5, where section 1 begins.
  EXPECT_EQ(g.supplementary(ui::kCollectionElementKindSectionFooter, 0),
            Rect(0, 154.5, screenWidth, 8));
  // Section 1 has no items and still takes its header, both insets and its footer.
  EXPECT_EQ(g.supplementary(ui::kCollectionElementKindSectionHeader, 1),
            Rect(0, 162.5, screenWidth, 24.5));
  // 162.5 + 24.5 + 15 + 15 = 217: the two insets meet directly, with no row margin for the missing
  // items.
  EXPECT_EQ(g.supplementary(ui::kCollectionElementKindSectionFooter, 1),
            Rect(0, 217, screenWidth, 8));
  // Section 2 starts below section 1's footer.
  EXPECT_EQ(g.supplementary(ui::kCollectionElementKindSectionHeader, 2),
            Rect(0, 225, screenWidth, 24.5));
  // 225 + 24.5 + 15 = 264.5. The columns start afresh in each section, so the first item is at the
  // left again.
  EXPECT_EQ(g.item(0, 2), Rect(15, 264.5, 105, 20));
  EXPECT_EQ(g.view->contentSize().height, 264.5 + 20 + 15 + 8);
  // A kind that is neither header nor footer gets null, even for a section that exists.
  EXPECT_EQ(g.layout->layoutAttributesForSupplementaryViewOfKind("other", IndexPath::forItem(0, 0)),
            nullptr);
}

TEST(PLWaterFlowLayout, NoSectionsGiveAnEmptyContentSize) {
  Grid g(buildingRooms({}));
  // Without a section no inset is added either, so the size is zero in both directions.
  EXPECT_EQ(g.layout->collectionViewContentSize(), (ui::Size{0, 0}));
  EXPECT_TRUE(g.layout->attrsArray().empty());
}

TEST(PLWaterFlowLayout, EachItemIsMeasuredOncePerInvalidation) {
  Grid g(buildingRooms({{10, 20, 30}}));
  // Scrolling alone must not make the layout measure again: the count stays at one question for
  // each of the three items.
  g.view->setContentOffset({0, 5});
  g.scene.h.pump();
  EXPECT_EQ(g.rooms->asked.size(), 3u);
  g.rooms->asked.clear();
  g.rooms->heights = {{10, 20, 30, 40}};
  g.view->reloadData();
  g.scene.h.pump();
  EXPECT_EQ(g.rooms->asked.size(), 4u);
  // The columns end at 25, 35 and 45, so the new item goes under the first, at 25 + 15 = 40.
  EXPECT_EQ(g.item(3), Rect(15, 40, 105, 40));
  // A narrower view prepares again with narrower items.
  g.view->setFrame(Rect(0, 0, 345, 5000));
  g.scene.h.pump();
  // (345 - 60) / 3 = 95 wide, and the second column starts at 15 + 95 + 15 = 125.
  EXPECT_EQ(g.item(1), Rect(125, 15, 95, 20));
}

}  // namespace
