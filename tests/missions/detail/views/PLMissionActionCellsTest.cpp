// The plan, report and quote cells of the action lists: which rows and texts each record state
// shows, and where their buttons' taps go.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "missions/detail/views/PLMissionOfferCell.h"
#include "missions/detail/views/PLMissionPlanCell.h"
#include "missions/detail/views/PLMissionReportCell.h"
#include "platform/ui/Nib.h"
#include "tests/missions/detail/views/CellScene.h"

namespace {

// The hours are given without a unit, as the record holds them; the cell adds it, so "2" is shown
// as "2小时".
std::shared_ptr<PLMissionActionPlanModel> stage(const char* name, const char* hours,
                                                const char* created) {
  auto plan = PLMissionActionPlanModel::model();
  plan->repairStagesStr = name;
  plan->repairStagesTime = hours;
  plan->createdTime = created;
  return plan;
}

TEST(PLMissionPlanCell, AStagedPlanShowsItsStagesAndTheLastStagesTime) {
  CellScene<PLMissionPlanCell> scene("PLMissionPlanCell");
  auto plan = PLMissionActionPlanModel::model();
  // The plan has both stages and a description. The stages win: the description label is hidden
  // although its text is set.
  plan->maintainDescrible = std::vector<std::shared_ptr<PLMissionActionPlanModel>>{
      stage("拆除", "2", "2024-01-01 08:00:00"), stage("安装", "3", "2024-01-02 09:00:00")};
  plan->schemeDescription = "整体方案";
  scene.cell->setModel(plan);
  auto& cell = *scene.cell;
  EXPECT_FALSE(cell.planDetail().isHidden());
  EXPECT_EQ(cell.planDetail().titleArray(), (std::vector<std::string>{"拆除", "安装"}));
  EXPECT_EQ(cell.planDetail().scoreArray(), (std::vector<os::Value>{"2小时", "3小时"}));
  // The time is that of the last stage in the list, 2024-01-02, not the first stage's and not the
  // plan's own date.
  EXPECT_EQ(cell.createTimeLabel().text(), "2024-01-02 09:00:00");
  EXPECT_TRUE(cell.detailLabel().isHidden());

  // The same cell given a plan without stages shows its date and description instead.
  auto plain = PLMissionActionPlanModel::model();
  plain->maintainDate = "2024-02-01 10:00:00";
  plain->schemeDescription = "更换阀门";
  cell.setModel(plain);
  EXPECT_TRUE(cell.planDetail().isHidden());
  // Hiding the stage view is not enough: its titles are emptied too, so a reused cell carries
  // nothing over from the earlier plan.
  EXPECT_TRUE(cell.planDetail().titleArray().empty());
  EXPECT_EQ(cell.createTimeLabel().text(), "2024-02-01 10:00:00");
  EXPECT_FALSE(cell.detailLabel().isHidden());
  EXPECT_EQ(cell.detailLabel().text(), "更换阀门");

  int taps = 0;
  cell.setPlanBlock([&] { ++taps; });
  // The tap goes to the button on the screen, so this also checks that moreButton is wired to the
  // block.
  scene.h.tap(&cell.moreButton());
  EXPECT_EQ(taps, 1);
}

TEST(PLMissionReportCell, TheProgressStateChoosesRowsTitleAndSpacing) {
  struct Case {
    const char* state;
    const char* timeTitle;
    // True means that the row is expected to be visible, so the checks below negate isHidden().
    bool sign, acceptance, creator, describe, details;
    double describeTop;
  };
  // The spacing goes with the state: -20 for the acceptance states, 15 for "维修完成" and -55 for the
  // others. The rows do not simply follow it: "非正常关闭" shows a signature but no acceptance, and
  // "验收不通过" keeps its description but not its creator.
  const Case cases[] = {
      {"工长已验收", "验收时间", false, true, false, false, false, -20},
      {"验收通过", "验收时间", false, true, false, false, false, -20},
      {"维修完成", "维修完成时间", true, true, true, true, true, 15},
      {"非正常关闭", "创建时间", true, false, true, true, true, -55},
      {"实施中", "创建时间", false, false, true, true, true, -55},
      // Shown again after an accepted report left the cell without them.
      {"撤销维修完成", "创建时间", false, false, true, true, false, -55},
      {"验收不通过", "验收时间", false, true, false, true, false, -20},
  };
  CellScene<PLMissionReportCell> scene("PLMissionReportCell");
  auto& cell = *scene.cell;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Before every case the cell goes through an accepted report, which hides the signature,
    // creator, description and details. A state that only hid rows and never showed them again
    // would fail here.
    auto accepted = PLMissionActionReportModel::model();
    accepted->progressStatus = "验收通过";
    cell.setModel(accepted);
    auto report = PLMissionActionReportModel::model();
    report->progressStatus = c.state;
    report->progressDescrible = "已更换";
    cell.setModel(report);
    EXPECT_EQ(cell.stateLable().text(), c.state);
    EXPECT_EQ(cell.createTimeTitle().text(), c.timeTitle);
    EXPECT_EQ(!cell.signTitleLabel().isHidden(), c.sign);
    EXPECT_EQ(!cell.signStyle().isHidden(), c.sign);
    EXPECT_EQ(!cell.acceptanceLabel().isHidden(), c.acceptance);
    EXPECT_EQ(!cell.createdByNameLabel().isHidden(), c.creator);
    EXPECT_EQ(!cell.describeTitleLabel().isHidden(), c.describe);
    EXPECT_EQ(!cell.describeLabel().isHidden(), c.describe);
    EXPECT_EQ(!cell.detailsBtn().isHidden(), c.details);
    // The button's height goes to 0 along with hiding it, so that it leaves no empty band of 48 in
    // the cell.
    EXPECT_EQ(cell.detailBtnHeight().constant(), c.details ? 48 : 0);
    EXPECT_EQ(cell.describeTop().constant(), c.describeTop);
  }
}

TEST(PLMissionReportCell, MissingTextsAndSignaturesReadAsNone) {
  CellScene<PLMissionReportCell> scene("PLMissionReportCell");
  auto& cell = *scene.cell;
  struct Case {
    std::optional<std::string> isSigned;
    const char* kind;
  };
  // "0" is a signature on paper and "1" an electronic one. An unset value and an unknown one such
  // as "2" both read "无".
  for (const Case& c :
       {Case{std::nullopt, "无"}, Case{"0", "纸质签名"}, Case{"1", "电子签名"}, Case{"2", "无"}}) {
    auto report = PLMissionActionReportModel::model();
    // This state shows the signature, acceptance, creator and description rows together, so the
    // fallback text of all four can be checked on one report.
    report->progressStatus = "维修完成";
    report->isSigned = c.isSigned;
    // An empty name is set here while the creator and the description stay unset; both kinds of
    // missing text read "无".
    report->acceptPeopleName = "";
    cell.setModel(report);
    EXPECT_EQ(cell.signStyle().text(), c.kind);
    EXPECT_EQ(cell.acceptanceLabel().text(), "无");
    EXPECT_EQ(cell.createdByNameLabel().text(), "无");
    EXPECT_EQ(cell.describeLabel().text(), "无");
  }
  int taps = 0;
  cell.setReportBlock([&] { ++taps; });
  scene.h.tap(&cell.detailsBtn());
  EXPECT_EQ(taps, 1);
}

TEST(PLMissionOfferCell, TheQuoteStateChoosesItsTextsAndTheEditButton) {
  struct Case {
    std::optional<std::string> status, approve;
    const char* sign;
    const char* button;
    bool edit;
  };
  // Status "1" is a draft whatever the approval. With "2" the approval decides: "0" agreed, "1"
  // refused, unset still pending, and only a refused quote can be edited. The order of the cases
  // matters, since the last one expects the text left by the one before it.
  const Case cases[] = {
      {"1", std::nullopt, "暂存", "去报价", false},
      {"2", "0", "同意", "查看详情", false},
      {"2", "1", "不同意", "查看详情", true},
      {"2", std::nullopt, "审批中", "查看详情", false},
      // Another status keeps the state text the cell had.
      {"3", std::nullopt, "审批中", "查看详情", false},
  };
  // One cell serves all cases, so each state also has to undo what the previous one set.
  CellScene<PLMissionOfferCell> scene("PLMissionOfferCell");
  auto& cell = *scene.cell;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sign);
    auto quote = PLMissonOfferDetailModel::model();
    quote->status = c.status;
    quote->approveStatus = c.approve;
    quote->price = "12.5";
    cell.setModel(quote);
    EXPECT_EQ(cell.signStyle().text(), c.sign);
    EXPECT_EQ(cell.offViewBtn().currentTitle(), c.button);
    EXPECT_EQ(!cell.editViewBtn().isHidden(), c.edit);
    // Without the edit button the constant is 30 - 375 = -345, where 375 is the width that
    // CellScene gives the cell. With it, the constant is 0.
    EXPECT_EQ(cell.leftCon().constant(), c.edit ? 0 : 30 - 375);
    // The price "12.5" is padded to two decimals before the unit is added.
    EXPECT_EQ(cell.describeLabel().text(), "12.50元");
  }
}

TEST(PLMissionOfferCell, TheEditButtonRunsTheEditBlockAndTheViewButtonTheOther) {
  CellScene<PLMissionOfferCell> scene("PLMissionOfferCell");
  auto& cell = *scene.cell;
  auto quote = PLMissonOfferDetailModel::model();
  // Status "2" with approval "1" is the one state in which the edit button is visible, so both
  // buttons can be tapped.
  quote->status = "2";
  quote->approveStatus = "1";
  cell.setModel(quote);
  // setModel has just changed the edit button's visibility and the leftCon constant, so the scene
  // is pumped before any tap.
  scene.h.pump();
  std::vector<std::string> taps;
  cell.setOfferBlock([&] { taps.push_back("view"); });
  cell.setOfferEditBlock([&] { taps.push_back("edit"); });
  scene.h.tap(&cell.editViewBtn());
  scene.h.tap(&cell.offViewBtn());
  // The names are recorded in tap order, so swapped blocks would fail even though each ran once.
  EXPECT_EQ(taps, (std::vector<std::string>{"edit", "view"}));
}

}  // namespace
