// The classification chooser as an engineer ticks in it: the two columns, the badges, the warning
// on unticking a saved sub-classification, reset and confirm.
#include "quotes/PLApprovalClassifyViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "quotes/PLClassifyTableViewCells.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

// Two classifications: the first has two children, the second has no "children" entry at all, so
// the tree covers a classification with nothing to list on the right.
os::Value source() {
  return os::Value::array(
      {os::Value{{"title", "墙面"},
                 {"key", "墙面"},
                 {"children", os::Value::array({os::Value{{"title", "涂料"}, {"key", "涂料"}},
                                                os::Value{{"title", "瓷砖"}, {"key", "瓷砖"}}})}},
       os::Value{{"title", "门窗"}, {"key", "门窗"}}});
}

// Builds new models on each call, so two trees made from the same source share no nodes.
PLApprovalClassifyViewController::Rows treeOf(const os::Value& list) {
  PLApprovalClassifyViewController::Rows rows;
  for (const auto& entry : list) rows.push_back(PLEngineeringModel::fromDictionary(entry));
  return rows;
}

struct ChooserScene : QuoteScreenScene {
  explicit ChooserScene(PLApprovalClassifyViewController::Rows rows = treeOf(source())) {
    // The source list and the rows go in separately, and both are set before the push. Reset
    // rebuilds from the source, while the columns are drawn from the rows.
    chooser->setEngineeringDic(source());
    chooser->setDataAry(std::move(rows));
    push(chooser);
  }
  // The row counts among the children of the classification chosen on the left. With no earlier
  // left tap that is the first one.
  void tapRight(int64_t row) {
    h.tapRow(&chooser->rightTableView(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
  void tapLeft(int64_t row) {
    h.tapRow(&chooser->leftTableView(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
  // Looks the cell up again on each call, after a pump, so a check never reads a cell from before
  // a reload. The result is null when there is no cell of this type at the row.
  PLClassifyLeftTableViewCell* left(int64_t row) {
    h.pump();
    return dynamic_cast<PLClassifyLeftTableViewCell*>(
        chooser->leftTableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  PLClassifyRightTableViewCell* right(int64_t row) {
    h.pump();
    return dynamic_cast<PLClassifyRightTableViewCell*>(
        chooser->rightTableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  std::shared_ptr<PLApprovalClassifyViewController> chooser =
      std::make_shared<PLApprovalClassifyViewController>();
};

}  // namespace

TEST(PLApprovalClassifyViewController, TicksShowInTheRowAndTheBadgeAndLiveInTheTree) {
  ChooserScene s;
  ASSERT_TRUE(s.right(1));
  EXPECT_EQ(s.right(1)->lab().text(), "瓷砖");
  EXPECT_EQ(s.right(1)->img().image()->name(), "checkbox_gray");
  EXPECT_TRUE(s.left(0)->labNum().isHidden());
  s.tapRight(1);
  EXPECT_TRUE(s.chooser->dataAry()[0]->children[1]->isSelect);
  EXPECT_EQ(s.right(1)->img().image()->name(), "checkbox_green");
  EXPECT_FALSE(s.left(0)->labNum().isHidden());
  EXPECT_EQ(s.left(0)->labNum().text(), "1");
  EXPECT_EQ(s.chooser->dataAry()[0]->numSelect, 1);
  // Ticking, unlike unticking a saved node, gives no message.
  EXPECT_EQ(s.h.toast(), "");
  // A classification without children shows an empty right column.
  s.tapLeft(1);
  EXPECT_EQ(s.chooser->rightTableView().numberOfRowsInSection(0), 0);
  EXPECT_TRUE(s.left(1)->labNum().isHidden());
}

TEST(PLApprovalClassifyViewController, UntickingASavedNodeWarnsOnceAndResetDropsEveryTick) {
  auto rows = treeOf(source());
  rows[0]->children[0]->isSelect = true;
  // The warning needs both flags: isSelect is the current tick, selectedStatus says the tick was
  // already saved.
  rows[0]->children[0]->selectedStatus = true;
  // Copying the vector copies the pointers, so rows still names the very nodes the chooser holds
  // and can be compared with its tree after reset.
  ChooserScene s(rows);
  s.tapRight(0);
  EXPECT_EQ(s.h.toast(), "取消勾选确认后不可撤回，需手动重新填写!");
  // Lets the first toast run out, so the empty check below proves that the second untick raised no
  // new one.
  s.h.advance(5);
  s.tapRight(0);
  s.tapRight(0);
  EXPECT_EQ(s.h.toast(), "");
  // Child 0 is unticked at this point; this tap and the next leave both children ticked, so reset
  // has two ticks to drop.
  s.tapRight(0);
  s.tapRight(1);
  s.h.tap(s.h.button("重置"));
  s.h.pump();
  // Reset swaps in new nodes instead of clearing flags on the old ones, so a pointer held from
  // before the reset no longer belongs to the tree.
  EXPECT_NE(s.chooser->dataAry()[0], rows[0]);
  EXPECT_FALSE(s.chooser->dataAry()[0]->children[0]->isSelect);
  EXPECT_TRUE(s.left(0)->labNum().isHidden());
  EXPECT_EQ(s.right(0)->img().image()->name(), "checkbox_gray");
}

TEST(PLApprovalClassifyViewController, ConfirmPostsTheTreeEvenWithNothingTicked) {
  ChooserScene s;
  os::ObserverBag bag;
  os::Value posted;
  const void* sender = nullptr;
  bag.observe(PLMissionApprovalClassifyChangedNotification, [&](const os::Notification& n) {
    posted = n.object;
    sender = n.sender;
  });
  s.h.tap(s.h.button("确定"));
  ASSERT_TRUE(posted.is_array());
  // Both top-level classifications are posted, not just those with a tick.
  EXPECT_EQ(posted.size(), 2u);
  EXPECT_EQ(sender, s.chooser.get());
  // The chooser leaves closing to its holder.
  EXPECT_EQ(s.top(), s.chooser.get());
}

TEST(PLApprovalClassifyViewController, AnEmptyTreeGivesEmptyColumns) {
  // The source still lists two classifications here, so the empty columns show that the rows alone
  // decide what is drawn.
  ChooserScene s({});
  EXPECT_EQ(s.chooser->leftTableView().numberOfRowsInSection(0), 0);
  EXPECT_EQ(s.chooser->rightTableView().numberOfRowsInSection(0), 0);
  EXPECT_TRUE(s.chooser->subcategories().empty());
}
