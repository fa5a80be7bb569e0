// The three-choice row: independent marks under three pictures, reported with their position.
#include "customers/info_file/cells/PLUpdateCIFBigTagMapSelectorTableViewCell.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/customers/info_file/cells/CIFCellTable.h"

namespace {

using Report = std::pair<long, bool>;

// Marks are not exclusive: turning one on leaves the others on, and each report carries the
// position from the left, 0 to 2, with the new state.
TEST(PLUpdateCIFBigTagMapSelectorTableViewCell, EachMarkTogglesAloneAndReportsItsPosition) {
  CIFCellScene s;
  std::vector<Report> reports;
  s.addRow<PLUpdateCIFBigTagMapSelectorTableViewCell>(
      "BigTagMapSelector", [&](PLUpdateCIFBigTagMapSelectorTableViewCell& cell) {
        // Runs at each handout of the cell, so the block is in place before the first tap.
        cell.setCIFBigTagMapBlock([&](long tag, bool on) { reports.emplace_back(tag, on); });
        cell.updateTagButtons();
      });
  s.show();
  auto& row = s.cell<PLUpdateCIFBigTagMapSelectorTableViewCell>(0);

  s.h.tap(&row.leftButton());
  s.h.tap(&row.middleButton());
  s.h.tap(&row.rightButton());
  EXPECT_EQ(reports, (std::vector<Report>{{0, true}, {1, true}, {2, true}}));
  EXPECT_TRUE(row.leftButton().isSelected());
  EXPECT_TRUE(row.middleButton().isSelected());
  EXPECT_TRUE(row.rightButton().isSelected());
  // The cell's flags are checked apart from the buttons, as the two are separate state that a tap
  // must change together.
  EXPECT_TRUE(row.left() && row.middle() && row.right());

  // A second tap turns the middle mark off, reports {1, false} and must leave both neighbours on.
  s.h.tap(&row.middleButton());
  EXPECT_EQ(reports.back(), (Report{1, false}));
  EXPECT_FALSE(row.middleButton().isSelected());
  EXPECT_FALSE(row.middle());
  EXPECT_TRUE(row.leftButton().isSelected());
  EXPECT_TRUE(row.rightButton().isSelected());
}

TEST(PLUpdateCIFBigTagMapSelectorTableViewCell, FlagsShowOnlyWhenTheMarksAreUpdated) {
  CIFCellScene s;
  s.addRow<PLUpdateCIFBigTagMapSelectorTableViewCell>("BigTagMapSelector");
  s.show();
  auto& row = s.cell<PLUpdateCIFBigTagMapSelectorTableViewCell>(0);
  // Sets the flag alone; the button keeps its old look until updateTagButtons carries the flag
  // over.
  row.setRight(true);
  EXPECT_FALSE(row.rightButton().isSelected());
  row.updateTagButtons();
  EXPECT_TRUE(row.rightButton().isSelected());
  EXPECT_FALSE(row.leftButton().isSelected());
  EXPECT_FALSE(row.middleButton().isSelected());

  // Without a block a tap still toggles the mark.
  s.h.tap(&row.rightButton());
  EXPECT_FALSE(row.rightButton().isSelected());
  EXPECT_FALSE(row.right());
}

TEST(PLUpdateCIFBigTagMapSelectorTableViewCell, TheMarksSitUnderThreeEqualColumnsAtAnyWidth) {
  for (double width : {320.0, 414.0}) {
    SCOPED_TRACE(width);
    CIFCellScene s(width);
    s.addRow<PLUpdateCIFBigTagMapSelectorTableViewCell>("BigTagMapSelector");
    s.show();
    // The same height is expected at both widths, so only horizontal places depend on the screen.
    EXPECT_DOUBLE_EQ(s.rowHeight(0), 120.5);
    auto& row = s.cell<PLUpdateCIFBigTagMapSelectorTableViewCell>(0);
    // Listed from left to right, so that the index is also the column number.
    const ui::Button* marks[] = {&row.leftButton(), &row.middleButton(), &row.rightButton()};
    for (int i = 0; i < 3; ++i) {
      const ui::Rect f = marks[i]->frame();
      // The middle of column i of three: at width 414 the centres are 69, 207 and 345.
      EXPECT_DOUBLE_EQ(f.midX(), width * (2 * i + 1) / 6) << i;
      // The marks start at 87 and end at 109, leaving 11.5 of the 120.5 points below them.
      EXPECT_DOUBLE_EQ(f.minY(), 11 + 70 + 6) << i;
      EXPECT_DOUBLE_EQ(f.width(), 21.5) << i;
      EXPECT_DOUBLE_EQ(f.height(), 22) << i;
    }
  }
}

}  // namespace
