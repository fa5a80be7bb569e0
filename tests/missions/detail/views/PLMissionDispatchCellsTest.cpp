// The dispatch list's cards: which rows, titles and button a letter or a dispatch shows, and
// that a reused card keeps nothing of the record it showed before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/detail/views/PLMissonSendOrderBuilderCell.h"
#include "missions/detail/views/PLMissonSendOrderRepairCell.h"
#include "platform/ui/Nib.h"
#include "tests/missions/detail/views/CellScene.h"

namespace {

// Fills in just the two values the cases vary, plus a fixed builder name. The other fields keep
// what model() gives them, so a test that wants a value missing need not clear it.
std::shared_ptr<PLMissionActionSendOrderBuilderModel> letter(const char* status,
                                                             const char* leader) {
  auto model = PLMissionActionSendOrderBuilderModel::model();
  model->status = status;
  model->maintenanceLeaderName = leader;
  model->builderName = "一建";
  return model;
}

// Status alone does not decide the layout. "未发送" without a leader gives the "发送" button and hidden
// rows, while the same status with 王工 named gives the layout of a letter already sent.
TEST(PLMissonSendOrderBuilderCell, TheLettersStateChoosesItsButtonAndRows) {
  struct Case {
    const char* status;
    const char* leader;
    const char* button;
    bool rowsShown;
    // Expected constant of sendManTopConst: 15 while the four time and repairer labels are hidden,
    // 50 once they are shown.
    double creatorTop;
  };
  // The order matters because the cell is shared: the first case hides the rows, so the second
  // passes only if setModel shows them again and moves the constraint from 15 to 50.
  const Case cases[] = {
      {"未发送", "", "发送", false, 15},
      {"未发送", "王工", "查看详情", true, 50},
      {"已发送", "", "查看详情", true, 50},
  };
  CellScene<PLMissonSendOrderBuilderCell> scene("PLMissonSendOrderBuilderCell");
  auto& cell = *scene.cell;
  std::vector<std::string> titles;
  // Set once, before any model. Each case taps the button, so the block has to survive every later
  // setModel, and it must receive the title the button shows at that moment.
  cell.setSendingBlock([&](const std::string& title) { titles.push_back(title); });
  // One cell for all rows, as the list reuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + "/" + c.leader);
    cell.setModel(letter(c.status, c.leader));
    scene.h.pump();
    EXPECT_EQ(cell.sendButton().currentTitle(), c.button);
    for (ui::Label* row :
         {&cell.sendingTime(), &cell.sendingTimeT(), &cell.repairMan(), &cell.repairManT()})
      EXPECT_EQ(row->isHidden(), !c.rowsShown);
    EXPECT_EQ(cell.sendManTopConst().constant(), c.creatorTop);
    scene.h.tap(&cell.sendButton());
    // Has to end the test on failure, since back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back(), c.button);
  }
}

TEST(PLMissonSendOrderBuilderCell, MissingValuesShowThePlaceholder) {
  CellScene<PLMissonSendOrderBuilderCell> scene("PLMissonSendOrderBuilderCell");
  auto model = letter("已发送", "");
  // The three placeholders below come from different gaps: an empty code, an empty leader name and
  // a creation time that is not set here at all.
  model->mnCode = "";
  scene.cell->setModel(model);
  // The value that is present acts as the control: the placeholder must not replace it.
  EXPECT_EQ(scene.cell->builderCompany().text(), "一建");
  const std::string placeholder = "生成中";
  EXPECT_EQ(scene.cell->letterNumber().text(), placeholder);
  EXPECT_EQ(scene.cell->repairMan().text(), placeholder);
  EXPECT_EQ(scene.cell->createTimeLabel().text(), placeholder);
}

TEST(PLMissonSendOrderRepairCell,
     ADispatchWithoutEngineerNamesLeaderAndSenderAndReusedCellsRecover) {
  // One cell takes three models in turn: with engineer, without, and the first one again. The last
  // showing is compared with the first, so anything the plain dispatch leaves behind appears as a
  // difference.
  CellScene<PLMissonSendOrderRepairCell> scene("PLMissonSendOrderRepairCell");
  auto& cell = *scene.cell;
  auto withEngineer = PLMissionActionSendOrderRepairModel::model();
  withEngineer->builderEngineerName = "李工";
  withEngineer->responsibilityParty = "一建";
  withEngineer->maintenanceParty = "维修队";
  withEngineer->remark = "补漆";
  cell.setModel(withEngineer);
  // The titles and the constraint are read from the cell instead of being written out, and this
  // must happen before the plain model changes them.
  const std::string builderTitle = cell.builderCompanyTitle().text();
  const std::string repairTitle = cell.repairCompanyTitle().text();
  const double engineerTop = cell.buliderNameTop().constant();

  // Sets the creator's name alone. The missing engineer switches the titles, and the missing
  // leader and remark both show as "无".
  auto plain = PLMissionActionSendOrderRepairModel::model();
  plain->createdByName = "张三";
  cell.setModel(plain);
  EXPECT_EQ(cell.builderCompanyTitle().text(), "工单负责人");
  EXPECT_EQ(cell.builderCompany().text(), "无");
  EXPECT_EQ(cell.repairCompanyTitle().text(), "发起人");
  EXPECT_EQ(cell.repairCompany().text(), "张三");
  EXPECT_EQ(cell.contentTitle().text(), "工作内容");
  EXPECT_TRUE(cell.builderEngineer().isHidden());
  EXPECT_TRUE(cell.builderEngineerTitle().isHidden());
  // The negative constant goes with the two hidden engineer labels and must be undone when they
  // return.
  EXPECT_EQ(cell.buliderNameTop().constant(), -20);
  EXPECT_EQ(cell.content().text(), "无");

  // The same cell given a dispatch with an engineer gets its full layout back.
  cell.setModel(withEngineer);
  EXPECT_EQ(cell.builderCompanyTitle().text(), builderTitle);
  EXPECT_EQ(cell.repairCompanyTitle().text(), repairTitle);
  EXPECT_EQ(cell.builderCompany().text(), "一建");
  EXPECT_EQ(cell.repairCompany().text(), "维修队");
  EXPECT_EQ(cell.builderEngineer().text(), "李工");
  EXPECT_EQ(cell.contentTitle().text(), "补充说明");
  EXPECT_EQ(cell.content().text(), "补漆");
  EXPECT_FALSE(cell.builderEngineer().isHidden());
  EXPECT_FALSE(cell.builderEngineerTitle().isHidden());
  EXPECT_EQ(cell.buliderNameTop().constant(), engineerTop);
  // Gives the comparison above its meaning: had the first showing already used -20, equal values
  // would not prove that the layout was restored.
  EXPECT_GE(engineerTop, 0);
}

TEST(PLMissonSendOrderRepairCell, OnlyStatusOneHidesTheVoidStamp) {
  CellScene<PLMissonSendOrderRepairCell> scene("PLMissonSendOrderRepairCell");
  // The hiding case runs first on the shared cell, so the later ones also check that a hidden
  // stamp comes back.
  struct Case {
    // Optional, so that a status that is absent can be told from one that is empty. Both show the
    // stamp.
    std::optional<std::string> status;
    bool stamp;
  };
  const Case cases[] = {{"1", false}, {"0", true}, {"", true}, {std::nullopt, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.value_or("(none)"));
    auto model = PLMissionActionSendOrderRepairModel::model();
    model->status = c.status;
    scene.cell->setModel(model);
    EXPECT_EQ(scene.cell->invalidImage().isHidden(), !c.stamp);
  }
}

}  // namespace
