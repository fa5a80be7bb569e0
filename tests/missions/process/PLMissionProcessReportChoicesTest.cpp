// What the process screen answers when the report page asks: workers and ratings by company and
// role, the acceptance people of a finished repair (a newer answer wins), the approver chooser,
// the signature pad, the estimate category's outcomes and the way out of closing a mission
// without parties.
#include <gtest/gtest.h>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/list/edit/PLMissionToEditViewController.h"
#include "missions/process/PLSelectEstimateCategoryViewController.h"
#include "tests/missions/process/ProcessScreenScene.h"
#include "ui/capture/PLSignatureViewController.h"

namespace {

using namespace process_paths;
using Report = PLMissionProcessReportView;

// The rows are a ready JSON array, pasted in unquoted. The team has a default because only one
// case needs it empty.
std::string engineers(const std::string& rows, const char* team = "T1") {
  return processOk(std::string(R"({"projectTeamId":")") + team + R"(","engineers":)" + rows +
                   "}");
}

}  // namespace

TEST(PLMissionProcessReportChoices, WorkersAndRatingsLoadOnlyForTheirCompanyAndRoles) {
  struct Case {
    const char* company;
    const char* permission;
    const char* type;
    bool loads;
  };
  // Company, role and type must all fit. In 010405, AP01 loads for a finished mission and AP10 for
  // a specially closed one; AP10 with a mission in progress does not load, and company 0101 loads
  // for neither pair.
  const Case cases[] = {
      {"010405", "AP01", Report::kFinished, true},
      {"010405", "AP10", Report::kSpecialClosed, true},
      {"010405", "AP10", Report::kDoing, false},
      {"0101", "AP01", Report::kFinished, false},
      {"0101", "AP10", Report::kSpecialClosed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.company) + " " + c.permission + " " + c.type);
    ProcessScreenScene s(c.permission, c.company);
    // Both answers are ready in every case, so a count of zero means that the screen did not ask,
    // not that an answer was lacking.
    s.h.backend.reply(kTemplate, processOk(R"({"id":"M1","dimensions":[{"dimensionId":"D1","name":"态度"}]})"));
    s.h.backend.reply(kWorkers, processOk(R"([{"id":"W1","name":"李师傅"}])"));
    s.open("汇报");
    s.tapType(c.type);
    s.settle();
    EXPECT_EQ(s.sent(kTemplate), c.loads ? 1u : 0u);
    EXPECT_EQ(s.sent(kWorkers), c.loads ? 1u : 0u);
    if (!c.loads) continue;
    // Only the cases that load get this far; the request names the mission by its order id.
    EXPECT_EQ(s.lastBody(kWorkers).value("orderId", ""), "1001");
    EXPECT_TRUE(s.form().haveGotWorksDataYet());
    // Once the workers are in, choosing the type again loads nothing more.
    s.tapType(Report::kDoing);
    // Going by way of another type makes this a real second choice, not a repeated tap on the type
    // already chosen.
    s.tapType(c.type);
    s.settle();
    EXPECT_EQ(s.sent(kWorkers), 1u);
  }
}

TEST(PLMissionProcessReportChoices, TheNewerAcceptanceAnswerWinsAndDefaultsToTheMissionsEngineer) {
  ProcessScreenScene s;
  s.open("汇报");
  // The dispatch page's property engineers come from the same list at set-up.
  const size_t atSetUp = s.sent(kAcceptance);
  // The first answer is held back to arrive last. It names one person, E9, so a screen that
  // wrongly took it would be left with one entry instead of two.
  const auto first = s.h.backend.holdOnce(
      kAcceptance, processReply(engineers(R"([{"engineer":"E9","name":"旧人"}])")));
  s.tapType(Report::kRepairFinished);
  // The first choice's request must be the one held: it reaches the server before the next leaves.
  ASSERT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
  s.tapType(Report::kDoing);
  // Set only once the first request is held, so this answer belongs to the second choice.
  s.h.backend.reply(kAcceptance,
                    engineers(R"([{"engineer":"E1","name":"赵工"},{"engineer":"A1","name":"我"}])"));
  s.tapType(Report::kRepairFinished);
  ASSERT_TRUE(s.waitFor([&] { return s.screen->sendCheckDataArray().size() == 2; }));
  // The older answer is let go after the newer one has been applied, which is the order that must
  // not overwrite the list.
  s.h.backend.release(first);
  s.settle();
  s.h.advance(0.5);

  // One request for each of the two choices of a finished repair; the detour through kDoing sends
  // none.
  EXPECT_EQ(s.sent(kAcceptance), atSetUp + 2u);
  const auto request = s.lastBody(kAcceptance);
  EXPECT_EQ(request.value("projectId", ""), "J1");
  EXPECT_EQ(request.value("stageId", ""), "S1");
  EXPECT_EQ(request.value("buildingId", ""), "B1");
  EXPECT_EQ(request.value("taskStatus", ""), "RZ40");
  EXPECT_EQ(request.value("taskType", ""), "RL13");
  ASSERT_EQ(s.screen->sendCheckDataArray().size(), 2u);
  // A1 stands second in the answer, so taking simply the first person would give 赵工 and fail here.
  EXPECT_EQ(s.form().appovalMan().text(), "我");
  EXPECT_EQ(s.form().appovalDataDic()[Report::kKeyRepairFinished], "我");
  // The form shows the person's name, while the request body carries the id.
  EXPECT_EQ(s.body().acceptPeople, "A1");
}

TEST(PLMissionProcessReportChoices, TheAcceptanceRowHidesWithoutATeamOrAnswer) {
  struct Case {
    const char* name;
    std::string reply;
    bool shown;
  };
  // The second case has an engineer but an empty team, so it shows that the team alone decides:
  // people without a team do not bring the row up.
  const Case cases[] = {
      {"team", engineers(R"([{"engineer":"E1","name":"赵工"}])"), true},
      {"empty team", engineers(R"([{"engineer":"E1","name":"赵工"}])", ""), false},
      {"failure", processFailed("查询失败"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessScreenScene s;
    // Set before open(), because set-up already asks for this list.
    s.h.backend.reply(kAcceptance, c.reply);
    s.open("汇报");
    s.tapType(Report::kRepairFinished);
    s.settle();
    EXPECT_EQ(!s.form().appovalView().isHidden(), c.shown);
  }
}

TEST(PLMissionProcessReportChoices, ChoosingTheAcceptancePersonNeedsPeopleConfigured) {
  ProcessScreenScene s;
  // The team is still T1 here, so the row shows although nobody can be chosen. That is what
  // separates this case from a hidden row.
  s.h.backend.reply(kAcceptance, engineers("[]"));
  s.open("汇报");
  s.tapType(Report::kRepairFinished);
  s.settle();
  ASSERT_FALSE(s.form().appovalView().isHidden());
  s.reveal(s.form().appovalView());
  s.h.tap(&s.form().appovalView());
  s.h.advance(0.5);
  EXPECT_EQ(s.h.toast(), "请联系后台管理员配置验收人");
  EXPECT_EQ(s.top(), s.screen.get());

  // With people the chooser opens and its choice is the acceptance person.
  s.h.advance(3);
  s.h.backend.reply(kAcceptance, engineers(R"([{"engineer":"E1","name":"赵工"}])"));
  // Leaving the type and choosing it again sends a new request, which picks up the answer just
  // set.
  s.tapType(Report::kDoing);
  s.tapType(Report::kRepairFinished);
  s.settle();
  s.reveal(s.form().appovalView());
  s.h.tap(&s.form().appovalView());
  s.h.advance(0.5);
  auto* chooser = dynamic_cast<PLMissionEnginnerSelectionViewController*>(s.top());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type, 1);
  ASSERT_EQ(chooser->sendDataArray().size(), 1u);
  // The result is handed back directly, without a tap in the list, so the chooser is still on top
  // while the form is checked.
  chooser->resultBack(chooser->sendDataArray().front());
  EXPECT_EQ(s.form().appovalMan().text(), "赵工");
  EXPECT_EQ(s.body().acceptPeople, "E1");
}

TEST(PLMissionProcessReportChoices, TheApproverChooserMarksTheDefaultApprover) {
  ProcessScreenScene s("AP10");
  s.open("汇报");
  // The approvers are asked for while the screen opens, before any type is chosen, and the default
  // is in the request body from then on.
  const auto approvers = s.h.backend.lastRequest(kApprovers);
  ASSERT_TRUE(approvers);
  EXPECT_NE(approvers->query.find("type=1"), std::string::npos) << approvers->query;
  EXPECT_EQ(s.body().approverEmail, "wang@pl.cn");
  s.tapType(Report::kSpecialClosed);
  s.reveal(s.form().appovalView());
  s.h.tap(&s.form().appovalView());
  s.h.advance(0.5);
  auto* chooser = dynamic_cast<PLMissionEnginnerSelectionViewController*>(s.top());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type, 3);
  // The chooser receives the default approver's email as engineerId, the same value the body holds
  // as approverEmail, so it can mark that row. Type 3 sets it apart from the acceptance chooser,
  // which has type 1.
  EXPECT_EQ(chooser->engineerId, "wang@pl.cn");
  EXPECT_EQ(chooser->orderId, "1001");
  ASSERT_EQ(chooser->sendDataArray().size(), 1u);
}

namespace {

// Opens the report page of a mission signed before and asks for a signature, as the form's
// signing row does; returns the pad's container.
PLSignatureNavigationController* openSigningPad(ProcessScreenScene& s) {
  // The earlier signature has to be in place before open(), which builds the mission's report from
  // it.
  s.signImageUrl = "new/customerService/progressReport/sign/OLD.png";
  s.open("汇报");
  s.h.advance(3);
  s.screen->toDoSigningName();
  s.h.advance(0.5);
  // Null when no pad was presented, so the callers check the container before they use it.
  return dynamic_cast<PLSignatureNavigationController*>(
      s.h.visibleController()->navigationController());
}

}  // namespace

TEST(PLMissionProcessReportChoices, SigningPresentsThePadAndLeavingItKeepsTheEarlierSignature) {
  ProcessScreenScene s;
  auto* container = openSigningPad(s);
  // Opening the pad changes nothing yet: the earlier address still stands in the body and the
  // mission still counts as signed.
  EXPECT_EQ(s.body().signatureUrlRp, s.signImageUrl);
  EXPECT_EQ(s.body().isCstSigned, "1");
  ASSERT_TRUE(s.form().signImage());  // the placeholder, as the download failed
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(s.screen->presentReturn());
  // Leaving the pad without a signature keeps the earlier one.
  s.screen->dismiss(false);
  s.h.advance(0.5);
  EXPECT_EQ(s.page(), PLMissionProcessScrollView::ReportPage);
  EXPECT_EQ(s.body().signatureUrlRp, s.signImageUrl);
}

TEST(PLMissionProcessReportChoices, ANewSignatureReplacesTheEarlierOne) {
  ProcessScreenScene s;
  auto* container = openSigningPad(s);
  ASSERT_NE(container, nullptr);
  auto* pad = container->signatureViewController()->signatureView();
  ASSERT_NE(pad, nullptr);
  // The stroke is written in the pad's own coordinates and converted to the window's, so it lands
  // on the pad wherever that is laid out.
  std::vector<ui::Point> finger;
  for (ui::Point p : {ui::Point{65, 50}, ui::Point{50, 50}, ui::Point{80, 60}, ui::Point{120, 70},
                      ui::Point{120, 70}})
    finger.push_back(pad->convertPointTo(p, nullptr));
  s.h.strokes({finger});
  s.h.tap(s.h.button("完成"));
  s.h.advance(0.5);
  // Finishing a new drawing clears the earlier address, in contrast to leaving the pad, which
  // keeps it.
  EXPECT_EQ(s.body().signatureUrlRp, "");
}

TEST(PLMissionProcessReportChoices, TheEstimateCategoryOutcomesGiveTheRowItsText) {
  struct Case {
    const char* name;
    std::string reply;
    const char* text;
  };
  // A failure, an empty list and a record without a category all end in the same text. Only the
  // record with a pgplCode and pgplName gives something to choose.
  const Case cases[] = {
      {"failure", processFailed("查询失败"), "无需选择"},
      {"no records", processOk(R"({"contractInfo":[]})"), "无需选择"},
      {"neither kind", processOk(R"({"contractInfo":[{"xyvendorCode":"V1"}]})"), "无需选择"},
      {"categories", processOk(R"({"contractInfo":[{"pgplCode":"PG1","pgplName":"小修"}]})"),
       "请选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessScreenScene s("AP01");
    // Holding the answer keeps the screen in its waiting state long enough to check the row's text
    // and the refused push.
    const auto held = s.h.backend.holdOnce(kCategories, processReply(c.reply));
    s.open("汇报", 1);
    const auto query = s.h.backend.lastRequest(kCategories);
    ASSERT_TRUE(query);
    EXPECT_NE(query->query.find("responsibilityPartyId=BU1"), std::string::npos) << query->query;
    s.tapType(Report::kFinished);
    EXPECT_EQ(s.form().estimateCategoryContentLabel().text(), "评估类数据获取中,请稍等");
    EXPECT_TRUE(s.form().isGettingEstimateCategory());
    // While the answer is out, the push is refused with the same text the row shows, and the
    // report stays on top.
    s.screen->pushToChooseEstimateCategory();
    EXPECT_EQ(s.h.toast(), "评估类数据获取中,请稍等");
    EXPECT_EQ(s.top(), s.screen.get());
    s.h.advance(3);

    s.h.backend.release(held);
    s.settle();
    EXPECT_FALSE(s.form().isGettingEstimateCategory());
    EXPECT_EQ(s.form().estimateCategoryContentLabel().text(), c.text);
    // The same call after the answer: it opens the category screen when there are categories and
    // does nothing visible to the stack otherwise.
    s.screen->pushToChooseEstimateCategory();
    s.h.advance(0.5);
    const bool picks = std::string(c.text) == "请选择";
    EXPECT_EQ(dynamic_cast<PLSelectEstimateCategoryViewController*>(s.top()) != nullptr, picks);
  }
}

TEST(PLMissionProcessReportChoices, ClosingWithoutPartiesLeadsToTheEditScreenWithACopy) {
  ProcessScreenScene s;
  s.open("汇报");
  s.screen->popToDealWithNoBuilderIDWhenColseMission();
  s.h.advance(0.5);
  ASSERT_NE(s.h.label("责任单位和维修单位为空，请完善后再关闭工单"), nullptr);
  s.h.tap(s.h.button("完善"));
  s.h.advance(0.5);
  auto* edit = dynamic_cast<PLMissionToEditViewController*>(s.top());
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isProgeressComing);
  ASSERT_TRUE(edit->modle());
  // The edit screen works on a separate object with the same order id, so the mission held by the
  // process screen is not the one being edited.
  EXPECT_NE(edit->modle(), s.mission);
  EXPECT_EQ(edit->modle()->orderId, "1001");
}
