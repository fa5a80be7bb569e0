// The portrait's tag row: marks in red, other tags in green, in order; an empty list shows
// "暂无标签".
#include "customers/portrait/PLUserPortraitListTagTableViewCell.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "tests/customers/portrait/PortraitRowScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Hands tags to the row and checks the colour, order and size of the chips, then the switch to the
// placeholder. The chips are cells of a scrolling strip, so each is scrolled into view and laid
// out by a pump before it is asked for.
TEST(PLUserPortraitListTagTableViewCell, MarksAreRedAndOtherTagsGreen) {
  PortraitRowScene<PLUserPortraitListTagTableViewCell> s(39);
  auto& row = *s.row;
  const ui::Color red = PLRGBColor(255, 117, 95);
  row.setTags({"同行", "多套房", "关系", "意见领袖", "意见"});
  s.h.pump();
  struct Case {
    const char* tag;
    ui::Color colour;
  };
  // "意见" is green although the mark "意见领袖" begins with it, so a mark is recognised by its whole
  // text and not by a part.
  const Case cases[] = {{"同行", red},
                        {"多套房", PLThemeGreenColor()},
                        {"关系", red},
                        {"意见领袖", red},
                        {"意见", PLThemeGreenColor()}};
  auto& strip = *row.itemCollectionView();
  // Cell frames are in the strip's content coordinates, so scrolling does not change them and each
  // left edge can be compared with the right edge of the chip before. Starting at 0 also demands a
  // gap before the first chip.
  double right = 0;
  for (int64_t i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.tag);
    strip.scrollToItemAtIndexPath({0, i}, ui::ScrollPositionLeft, false);
    s.h.pump();
    auto* chip = dynamic_cast<PLUserPortraitListTagCollectionViewCell*>(
        strip.cellForItemAtIndexPath({0, i}));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->cellNameLab().text(), c.tag);
    EXPECT_EQ(chip->cellNameLab().textColor(), c.colour);
    EXPECT_EQ(chip->contentView().backgroundColor(), c.colour.withAlpha(0.1));
    // One line, in order, each chip as wide as its text.
    EXPECT_GT(chip->frame().minX(), right);
    EXPECT_EQ(chip->frame().height(), 22);
    right = chip->frame().maxX();
  }
  EXPECT_FALSE(s.shows(row.noContentView()));
}

TEST(PLUserPortraitListTagTableViewCell, AnEmptyListShowsThePlaceholderAndKeepsTheTags) {
  PortraitRowScene<PLUserPortraitListTagTableViewCell> s(150);
  auto& row = *s.row;
  row.setTags({"同行"});
  row.setTags({});
  s.h.pump();
  EXPECT_TRUE(s.shows(row.noContentView()));
  EXPECT_EQ(row.noContentView().noContentRemark()->text(), "暂无标签");
  EXPECT_FALSE(s.shows(*row.itemCollectionView()));
  // The empty list changes what is shown but not what is stored, so listDatas cannot tell whether
  // the row is in its empty state.
  EXPECT_EQ(row.listDatas(), std::vector<std::string>{"同行"});
}

}  // namespace
