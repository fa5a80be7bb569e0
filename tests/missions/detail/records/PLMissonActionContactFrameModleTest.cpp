/*
 * Checks the cell height that a row model works out as soon as a record is set on it, for
 * contacts, reports, plans, builder letters, dispatches and quotes. Some heights grow with the
 * measured text, while others depend on the status or on which fields are filled. The expected
 * numbers rest on the platform's text measurements.
 */
#include "missions/detail/records/PLMissonActionContactFrameModle.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/PLStringLayout.h"
#include "tests/missions/detail/DetailTest.h"
#include "ui/style/PLConstants.h"

namespace {

class PLMissonActionContactFrameModleTest : public DetailTest {};

// Text at 12 or 14 points: one line is 17 or 20 points high, so "短" stays on one line.
const std::string kLong(200, 'x');

TEST_F(PLMissonActionContactFrameModleTest, ContactHeightsFollowTheAdviceAndTheLateRemark) {
  // The advice is measured at 12 points in a width of 308, which is 375 less 67. A different width
  // would wrap the long text differently and change its height.
  const double oneLine = PLString::calculateHeightWithText("短", PLRegularFont(12), 375 - 67);
  const double longAdvice = PLString::calculateHeightWithText(kLong, PLRegularFont(12), 375 - 67);
  // The cases below rely on one line being exactly 17 high, the value at which the rules change,
  // so a different font measure stops the test here.
  ASSERT_EQ(oneLine, 17);
  ASSERT_GT(longAdvice, 17);
  struct Case {
    std::string advice;
    std::optional<std::string> late;
    double height;
  };
  // One line of advice gives 66.5, and a late remark adds its own 17 and 8 more, making 91.5. Long
  // advice gets no extra 5.
  const Case cases[] = {
      {"短", std::nullopt, 17 + 44.5 + 5},  // at 17 or under: 5 more
      {"短", "", 17 + 44.5 + 5},            // an empty remark is none
      {kLong, std::nullopt, longAdvice + 44.5},
      {"", "迟到", 0 + 44.5},                  // under 17: the remark adds nothing
      {"短", "迟到", 17 + 44.5 + 5 + 17 + 8},  // 17 is not under 17
  };
  for (const auto& c : cases) {
    auto contact = std::make_shared<PLMissionActionContactModel>();
    contact->adviseDescrible = c.advice;
    contact->overTimeRemark = c.late;
    PLMissonActionContactFrameModle row;
    row.setContactModel(contact);
    EXPECT_EQ(row.cellHeight(), c.height) << c.advice << " " << c.late.value_or("(nil)");
    EXPECT_EQ(row.contactModel(), contact);
  }
}

TEST_F(PLMissonActionContactFrameModleTest, RecordHeights) {
  auto reportOf = [](const char* status, const std::string& text) {
    auto report = std::make_shared<PLMissionActionReportModel>();
    report->progressStatus = status;
    report->progressDescrible = text;
    PLMissonActionContactFrameModle row;
    row.setReportModel(report);
    return row.cellHeight();
  };
  EXPECT_EQ(reportOf("工长已验收", kLong), 150);
  EXPECT_EQ(reportOf("验收通过", kLong), 150);
  EXPECT_EQ(reportOf("维修完成", "短"), 289);
  EXPECT_EQ(reportOf("备货中", "短"), 220);
  EXPECT_EQ(reportOf("撤销维修完成", "短"), 170);
  EXPECT_EQ(reportOf("已完成", "短"), 254);
  EXPECT_GT(reportOf("维修完成", kLong), 289);

  auto plan = std::make_shared<PLMissionActionPlanModel>();
  plan->schemeDescription = kLong;
  plan->maintainDescrible.emplace(3, std::make_shared<PLMissionActionPlanModel>());
  PLMissonActionContactFrameModle planRow;
  planRow.setPlanModel(plan);
  EXPECT_EQ(planRow.cellHeight(), 207);

  auto letterOf = [](const char* status, std::optional<std::string> leader) {
    auto letter = std::make_shared<PLMissionActionSendOrderBuilderModel>();
    letter->status = status;
    letter->builderName = "甲公司";
    letter->maintenanceLeaderName = std::move(leader);
    PLMissonActionContactFrameModle row;
    row.setSendOrderBuilderModel(letter);
    return row.cellHeight();
  };
  EXPECT_EQ(letterOf("未发送", "王工"), 331.5);
  // The 70 comes off only when the letter is unsent and has no leader, giving 261.5. A sent letter
  // keeps its full height without one.
  EXPECT_EQ(letterOf("未发送", std::nullopt), 331.5 - 70);
  EXPECT_EQ(letterOf("已发送", std::nullopt), 331.5);

  auto dispatch = std::make_shared<PLMissionActionSendOrderRepairModel>();
  dispatch->remark = "短";
  PLMissonActionContactFrameModle dispatchRow;
  dispatchRow.setSendOrderRepairModel(dispatch);
  // The one-line remark adds 20, its height at 14 points, and the missing party takes off 35,
  // giving 215.5.
  EXPECT_EQ(dispatchRow.cellHeight(), 230.5 + 20 - 35);  // no responsible party

  PLMissonActionContactFrameModle quoteRow;
  quoteRow.setOfferModel(std::make_shared<PLMissonOfferDetailModel>());
  EXPECT_EQ(quoteRow.cellHeight(), 200);
  // A height set by hand replaces the one worked out from the record.
  quoteRow.setCellHeight(12);
  EXPECT_EQ(quoteRow.cellHeight(), 12);
}

}  // namespace
