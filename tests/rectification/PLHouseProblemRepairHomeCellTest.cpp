// The read-only problem row comes from its interface file with every view the lists fill, and its
// two margin constraints leave the room the lists ask for.
#include "rectification/PLHouseProblemRepairHomeCell.h"

#include <gtest/gtest.h>

#include "platform/ui/Nib.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

TEST(PLHouseProblemRepairHomeCell, ComesFromItsFileWithEveryView) {
  ApplicationResources resources;
  auto cell = ui::Nib::loadFirst<PLHouseProblemRepairHomeCell>("PLHouseProblemRepairHomeCell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->reuseIdentifier(), "PLHouseProblemRepairHomeCell");
  for (ui::View* v : std::initializer_list<ui::View*>{
           &cell->titleLabel(), &cell->propertyLabel(), &cell->nameLabel(), &cell->timeLabel(),
           &cell->noPassView(), &cell->noPassLabel(), &cell->approveView(), &cell->approveLabel(),
           &cell->activeView(), &cell->activeReasonLabel(), &cell->activeTimeLabel(),
           &cell->assignLabel()})
    EXPECT_TRUE(v->isDescendantOf(&cell->contentView()));
  ASSERT_NE(cell->titleRightSize(), nullptr);
  ASSERT_NE(cell->detailRightSize(), nullptr);
  // The marks wait for the lists; the title and the detail line are filled by them.
  EXPECT_TRUE(cell->approveView().isHidden());
  EXPECT_TRUE(cell->assignLabel().isHidden());
  EXPECT_TRUE(cell->activeView().isHidden());
  EXPECT_TRUE(cell->noPassView().isHidden());
}

TEST(PLHouseProblemRepairHomeCell, TheMarginConstantsLeaveTheirRoom) {
  struct Case {
    double title;
    double detail;
    double titleRoom;   // what the title leaves on its right
    double detailRoom;  // what the detail line leaves
  };
  const Case cases[] = {
      {-50, 0, 15, 15},   // no mark
      {-15, -15, 50, 0},  // the assignment mark only
      {20, 0, 85, 15},    // the approval mark only
      {50, 0, 115, 15},   // both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto cell = ui::Nib::loadFirst<PLHouseProblemRepairHomeCell>("PLHouseProblemRepairHomeCell");
    cell->setFrame({0, 0, 375, 120});
    cell->titleLabel().setText("墙面空鼓");
    cell->propertyLabel().setText("1栋1单元101");
    cell->titleRightSize()->setConstant(c.title);
    cell->detailRightSize()->setConstant(c.detail);
    cell->layoutIfNeeded();
    cell->contentView().layoutIfNeeded();
    EXPECT_EQ(375 - cell->titleLabel().frame().maxX(), c.titleRoom);
    EXPECT_EQ(375 - cell->propertyLabel().frame().maxX(), c.detailRoom);
    // The assignment mark follows the title's end.
    EXPECT_EQ(cell->assignLabel().frame().minX(), cell->titleLabel().frame().maxX() + 5);
  }
}

}  // namespace
