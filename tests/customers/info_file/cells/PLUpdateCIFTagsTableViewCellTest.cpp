// The tags row: a grid of chips, four to a line, whose whole choice reaches the owner after every
// tap, and a fold triangle that only flips and reports.
#include "customers/info_file/cells/PLUpdateCIFTagsTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/customers/info_file/cells/CIFCellTable.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLMissionFilterCollectionCell.h"

namespace {

using Texts = std::vector<std::string>;

const Texts kHobbies = {"读书", "旅游", "摄影", "钓鱼", "书法", "园艺"};

// Unlike a scene that shows itself, this one leaves show() to the test, so tags, selected and
// withBlocks can be changed first and the row is configured with them.
struct TagsRowScene : CIFCellScene {
  explicit TagsRowScene(double width = 375) : CIFCellScene(width) {
    addRow<PLUpdateCIFTagsTableViewCell>("Tags", [this](PLUpdateCIFTagsTableViewCell& cell) {
      cell.titleLabel().setText("兴趣爱好");
      // The choice goes in before the tags, because setting the tags is what brings the choice
      // onto the chips.
      cell.setSelectedArray(selected);
      cell.setTagArray(tags);
      if (withBlocks) {
        cell.setCIFTagsBlock([this](const Texts& chosen) { handed.push_back(chosen); });
        cell.setCIFFoldBlock([this](bool open) { folds.push_back(open); });
      }
    });
  }
  PLUpdateCIFTagsTableViewCell& row() { return cell<PLUpdateCIFTagsTableViewCell>(0); }
  PLMissionFilterCollectionCell* chip(int64_t i) {
    return dynamic_cast<PLMissionFilterCollectionCell*>(
        row().collectionView().cellForItemAtIndexPath({0, i}));
  }
  // Reads the marked chips in grid order, which can differ from the order they were tapped in. An
  // index without a chip cell is passed over.
  Texts chosenOnScreen() {
    Texts out;
    for (int64_t i = 0; i < static_cast<int64_t>(row().collectionView().dataArray().size()); ++i)
      if (auto* c = chip(i); c && c->contentButton().isSelected())
        out.push_back(c->contentButton().currentTitle().value_or(""));
    return out;
  }
  void tapChip(int64_t i) { h.tapItem(&row().collectionView(), {0, i}); }

  Texts tags = kHobbies;
  Texts selected;
  bool withBlocks = true;
  std::vector<Texts> handed;
  std::vector<bool> folds;
};

TEST(PLUpdateCIFTagsTableViewCell, TheGridIsSizedByItsChipLines) {
  // Four tags fill one line and the fifth opens a second, adding 42 to the height (99 - 57), of
  // which 32 is the chip itself. Without tags the grid takes no height at all.
  struct Case {
    size_t tags;
    double gridHeight;
  } cases[] = {{0, 0}, {4, 57}, {5, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    TagsRowScene s;
    s.tags = Texts(kHobbies.begin(), kHobbies.begin() + static_cast<long>(c.tags));
    s.show();
    auto& grid = s.row().collectionView();
    EXPECT_DOUBLE_EQ(grid.frame().height(), c.gridHeight);
    EXPECT_DOUBLE_EQ(grid.frame().maxY(), s.rowHeight(0));
    EXPECT_EQ(grid.dataArray(), s.tags);
    EXPECT_DOUBLE_EQ(grid.itemHeight(), PLCIFTagItemHeight);
    EXPECT_DOUBLE_EQ(grid.vMarginH(), PLCIFTagLineSpacing);
    EXPECT_EQ(grid.columnNumber(), PLCIFTagColumnCount);
  }
}

TEST(PLUpdateCIFTagsTableViewCell, ChipsAreNarrowerOnNarrowScreens) {
  // The widths fit (screen - 55) / 4 up to a limit of 80: 320 gives 66.25 and 375 gives 80, while
  // 414 would give 89.75 and stays at 80.
  struct Case {
    double screenWidth, chipWidth;
  } cases[] = {{320, 66.25}, {375, 80}, {414, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenWidth);
    TagsRowScene s(c.screenWidth);
    s.show();
    ASSERT_NE(s.chip(0), nullptr);
    EXPECT_DOUBLE_EQ(s.chip(0)->frame().width(), c.chipWidth);
    EXPECT_DOUBLE_EQ(s.chip(0)->frame().height(), 32);
    EXPECT_DOUBLE_EQ(s.chip(0)->frame().minX(), 15);
  }
}

TEST(PLUpdateCIFTagsTableViewCell, TheChoiceShowsOnlyWhenTheTagsAreSetAfterIt) {
  {
    TagsRowScene s;
    s.selected = {"摄影"};
    s.show();
    EXPECT_EQ(s.chosenOnScreen(), (Texts{"摄影"}));
  }
  TagsRowScene s;
  s.show();
  // A new choice alone leaves the chips as they were; setting even the same tags again makes it
  // show.
  s.row().setSelectedArray({"旅游"});
  s.h.pump();
  EXPECT_EQ(s.chosenOnScreen(), Texts{});
  s.row().setTagArray(kHobbies);
  s.h.pump();
  EXPECT_EQ(s.chosenOnScreen(), (Texts{"旅游"}));
}

TEST(PLUpdateCIFTagsTableViewCell, EveryChipTapHandsTheWholeChoiceInTappingOrder) {
  TagsRowScene s;
  s.show();
  // The third choice joins at the end, and tapping chip 2 again takes its text from the front
  // without disturbing the others: 摄影, 读书, 园艺 becomes 读书, 园艺.
  s.tapChip(2);
  s.tapChip(0);
  s.tapChip(5);
  s.tapChip(2);
  EXPECT_EQ(s.handed, (std::vector<Texts>{
                          {"摄影"}, {"摄影", "读书"}, {"摄影", "读书", "园艺"}, {"读书", "园艺"}}));
  EXPECT_EQ(s.chosenOnScreen(), (Texts{"读书", "园艺"}));
  // Unchoosing the last chip hands over the single "unlimited" text in place of an empty list,
  // although no chip is marked on screen.
  s.tapChip(0);
  s.tapChip(5);
  EXPECT_EQ(s.handed.back(), (Texts{PLLocalizedText("pl_common_Unlimited")}));
  EXPECT_EQ(s.chosenOnScreen(), Texts{});
}

TEST(PLUpdateCIFTagsTableViewCell, TheTriangleFlipsAndReportsItsNewState) {
  TagsRowScene s;
  s.show();
  auto& fold = s.row().foldButton();
  EXPECT_FALSE(fold.isSelected());
  s.h.tap(&fold);
  EXPECT_TRUE(fold.isSelected());
  // Anywhere on the title line flips it, the title itself included.
  s.h.tapAt(&fold, fold.convertPointFrom(s.row().titleLabel().convertPointTo(
                                             s.row().titleLabel().bounds().center(), nullptr),
                                         nullptr));
  EXPECT_FALSE(fold.isSelected());
  EXPECT_EQ(s.folds, (std::vector<bool>{true, false}));
  // Folding is reported through its own block and does not hand over the choice.
  EXPECT_TRUE(s.handed.empty());
}

TEST(PLUpdateCIFTagsTableViewCell, WithoutBlocksTapsOnlyChangeChipsAndTriangle) {
  TagsRowScene s;
  // Has to be set before show(), since the blocks are given while the row is being configured. The
  // row must then work with neither block present.
  s.withBlocks = false;
  s.show();
  s.tapChip(1);
  s.h.tap(&s.row().foldButton());
  EXPECT_EQ(s.chosenOnScreen(), (Texts{"旅游"}));
  EXPECT_TRUE(s.row().foldButton().isSelected());
  EXPECT_TRUE(s.handed.empty());
  EXPECT_TRUE(s.folds.empty());
}

}  // namespace
