// The switcher row: two exclusive options under transparent covers; a tap chooses the covered
// option and hands its text to the owner.
#include "customers/info_file/cells/PLUpdateCIFSwitcherLikedTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/customers/info_file/cells/CIFCellTable.h"

namespace {

// The constructor both configures and shows the row. leftText already has its value by then,
// because member initialisers run before the constructor body; a later change to it needs a reload
// to reach the cell. The lambdas capture this scene, so the texts the row hands over collect in
// handed in the order of the calls.
struct SwitcherScene : CIFCellScene {
  explicit SwitcherScene(double width = 375) : CIFCellScene(width) {
    addRow<PLUpdateCIFSwitcherLikedTableViewCell>(
        "SwitcherLiked", [this](PLUpdateCIFSwitcherLikedTableViewCell& cell) {
          cell.leftTitleLabel().setText("家庭保姆情况");
          cell.switcherLeftLabel().setText(leftText);
          cell.switcherRightLabel().setText("无保姆");
          cell.setCIFSwitcherLikedBlock(
              [this](const std::string& text) { handed.push_back(text); });
        });
    show();
  }
  PLUpdateCIFSwitcherLikedTableViewCell& row() {
    return cell<PLUpdateCIFSwitcherLikedTableViewCell>(0);
  }
  // Marks and covers count from the left, 0 then 1, while the row's values run the other way: 1 is
  // the left option and 0 the right.
  bool leftMarked() { return row().signButtons()[0]->isSelected(); }
  bool rightMarked() { return row().signButtons()[1]->isSelected(); }

  std::string leftText = "有保姆";
  std::vector<std::string> handed;
};

TEST(PLUpdateCIFSwitcherLikedTableViewCell, TheValueMarksOneOptionOrNone) {
  struct Case {
    long value;
    bool left, right;
  } cases[] = {{1, true, false}, {0, false, true}, {5, false, false}, {2, false, false}};
  SwitcherScene s;
  // A new row holds 2, which marks neither side, just as 5 does below.
  EXPECT_EQ(s.row().switcherValue(), 2);
  EXPECT_FALSE(s.leftMarked());
  EXPECT_FALSE(s.rightMarked());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    s.row().setSwitcherValue(c.value);
    EXPECT_EQ(s.leftMarked(), c.left);
    EXPECT_EQ(s.rightMarked(), c.right);
  }
}

TEST(PLUpdateCIFSwitcherLikedTableViewCell, TappingAnOptionChoosesItAndHandsItsTextEveryTime) {
  SwitcherScene s;
  s.row().setSwitcherValue(1);
  s.h.tap(s.row().clikeCoverButtons()[1].get());
  EXPECT_EQ(s.row().switcherValue(), 0);
  EXPECT_TRUE(s.rightMarked());
  EXPECT_FALSE(s.leftMarked());
  // A second tap on the chosen option does not unmark it, and its text is handed over again, so
  // handed holds the same text twice.
  s.h.tap(s.row().clikeCoverButtons()[1].get());
  EXPECT_EQ(s.handed, (std::vector<std::string>{"无保姆", "无保姆"}));

  s.h.tap(s.row().clikeCoverButtons()[0].get());
  EXPECT_EQ(s.row().switcherValue(), 1);
  EXPECT_TRUE(s.leftMarked());
  EXPECT_FALSE(s.rightMarked());
  EXPECT_EQ(s.handed.back(), "有保姆");
}

TEST(PLUpdateCIFSwitcherLikedTableViewCell, AnOptionWithoutTextHandsTheEmptyText) {
  SwitcherScene s;
  s.leftText = "";
  // The row was shown with the default text, so the table has to configure it again before the
  // tap.
  s.host->table->reloadData();
  s.h.pump();
  s.h.tap(s.row().clikeCoverButtons()[0].get());
  EXPECT_EQ(s.row().switcherValue(), 1);
  EXPECT_EQ(s.handed, (std::vector<std::string>{""}));
}

TEST(PLUpdateCIFSwitcherLikedTableViewCell, ATapOnAMarkOrItsTextLandsOnTheCover) {
  SwitcherScene s;
  auto& row = s.row();
  struct Case {
    const ui::View* target;
    size_t cover;
    long value;
  } cases[] = {
      {row.signButtons()[0].get(), 0, 1},
      {&row.switcherLeftLabel(), 0, 1},
      {row.signButtons()[1].get(), 1, 0},
      {&row.switcherRightLabel(), 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ScreenHarness::describe(c.target));
    // Back to neither option, so the value checked below can come only from this case's tap.
    row.setSwitcherValue(2);
    const ui::View& cover = *row.clikeCoverButtons()[c.cover];
    // The centre goes through window coordinates, where the hit test finds the topmost view, and
    // is then turned into the cover's own coordinates for the tap.
    const ui::Point centre = c.target->convertPointTo(c.target->bounds().center(), nullptr);
    EXPECT_EQ(s.h.window->hitTest(centre, nullptr), &cover);
    s.h.tapAt(&cover, cover.convertPointFrom(centre, nullptr));
    EXPECT_EQ(row.switcherValue(), c.value);
  }
}

TEST(PLUpdateCIFSwitcherLikedTableViewCell, TheRowIs56HighAtAnyWidth) {
  for (double width : {320.0, 414.0}) {
    SCOPED_TRACE(width);
    SwitcherScene s(width);
    EXPECT_DOUBLE_EQ(s.rowHeight(0), 56);
    auto& row = s.row();
    EXPECT_DOUBLE_EQ(row.switcherRightLabel().frame().maxX(), width - 15);
    EXPECT_DOUBLE_EQ(row.switcherRightLabel().frame().height(), 56);
    // Together the two edges show that the covers reach from the left mark to the end of the right
    // text; at 320 wide that end is 305.
    EXPECT_DOUBLE_EQ(row.clikeCoverButtons()[1]->frame().maxX(), width - 15);
    EXPECT_DOUBLE_EQ(row.clikeCoverButtons()[0]->frame().minX(),
                     row.signButtons()[0]->frame().minX());
  }
}

}  // namespace
