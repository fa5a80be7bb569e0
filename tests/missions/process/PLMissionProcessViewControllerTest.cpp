// The mission process screen as users of each role open it: which tabs they get and where it
// opens, what it loads, the quote notice, the contact record, and the quote classification's
// two buttons.
#include "missions/process/PLMissionProcessViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "missions/process/PLMissionProcessPlanSubmitViewController.h"
#include "missions/process/PLSelectPlanLevelFirstViewController.h"
#include "quotes/PLApprovalAddViewController.h"
#include "tests/missions/process/ProcessScreenScene.h"
#include "ui/base/PLLoading.h"

namespace {

using namespace process_paths;
using Texts = std::vector<std::string>;
using Page = PLMissionProcessScrollView::Page;
using Screen = PLMissionProcessViewController;

}  // namespace

TEST(PLMissionProcessViewController, TabsAndFirstPageFollowRoleFeeCompanyAndState) {
  struct Case {
    const char* name;
    const char* permission;
    const char* company;
    bool fee;
    const char* isMnOpen;
    const char* status;
    const char* orderType;
    bool onlySendOrder;
    std::optional<std::string> typeTitle;
    Texts tabs;
    Page page;
  };
  const Case cases[] = {
      {"engineer", "AP10", "0101", false, "1", "实施中", "维修", false, "联系",
       {"联系", "派单", "方案", "汇报"}, Page::ContactPage},
      {"engineer asks for dispatch", "AP10", "0101", false, "1", "实施中", "维修", false, "派单",
       {"联系", "派单", "方案", "汇报"}, Page::SenderOrderPage},
      {"a title of no tab", "AP10", "0101", false, "1", "实施中", "维修", false, "其他",
       {"联系", "派单", "方案", "汇报"}, Page::ContactPage},
      {"builder without fee lands on the report", "AP02", "0101", false, "1", "工长待派单", "维修",
       false, "联系", {"联系", "方案", "汇报"}, Page::ReportPage},
      {"builder and foreman with fee", "AP02,AP10", "0101", true, "1", "实施中", "维修", false,
       "联系", {"联系", "派单", "方案报价", "汇报"}, Page::ReportPage},
      {"foreman with fee loses the plan", "AP10", "0101", true, "1", "实施中", "维修", false, "方案报价",
       {"联系", "派单", "汇报"}, Page::ContactPage},
      {"builder worker with fee", "AP07", "0101", true, "1", "实施中", "维修", false, "派单",
       {"联系", "汇报"}, Page::ContactPage},
      {"notices off hide dispatch", "AP10", "0101", false, "0", "实施中", "维修", false, "派单",
       {"联系", "方案", "汇报"}, Page::ContactPage},
      {"company 010204 never dispatches", "AP10", "01020401", false, "1", "实施中", "维修", false,
       "派单", {"联系", "方案", "汇报"}, Page::ContactPage},
      {"waiting: report only", "AP10", "0101", false, "1", "待受理", "维修", false, "联系",
       {"汇报"}, Page::ReportPage},
      {"waiting with fee keeps the quote plan", "AP10", "0101", true, "1", "待受理", "维修", false,
       "联系", {"方案报价", "汇报"}, Page::ReportPage},
      {"waiting for a builder with fee", "AP02", "0101", true, "1", "待受理", "维修", false,
       std::nullopt, {"方案报价", "汇报"}, Page::ReportPage},
      {"consultation", "AP10", "0101", false, "1", "实施中", "咨询", false, "汇报",
       {"联系", "汇报"}, Page::ReportPage},
      {"untyped counts as repair", "AP10", "0101", false, "1", "实施中", "", false, "方案",
       {"联系", "派单", "方案", "汇报"}, Page::PlanPage},
      {"dispatch only", "AP10", "0101", false, "1", "实施中", "维修", true, "派单", {"派单"},
       Page::SenderOrderPage},
      {"dispatch only in 010204", "AP10", "01020401", false, "1", "实施中", "维修", true, "派单",
       {}, Page::ContactPage},
      {"dispatch only while waiting", "AP10", "0101", false, "1", "待受理", "维修", true, "派单",
       {}, Page::ReportPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessScreenScene s(c.permission, c.company, c.fee);
    s.info["isMnOpen"] = c.isMnOpen;
    s.info["orderStatus"] = c.status;
    s.info["orderType"] = c.orderType;
    s.onlySendOrder = c.onlySendOrder;
    s.open(c.typeTitle);
    EXPECT_FALSE(s.pages().isHidden());
    EXPECT_EQ(s.page(), c.page);
    EXPECT_EQ(s.tabs(), c.tabs);
    // Only a builder with fee support gets the quote classification.
    const bool classify = std::string(c.permission).find("AP02") != std::string::npos && c.fee;
    EXPECT_EQ(s.screen->classifyView() != nullptr, classify);
  }
}

TEST(PLMissionProcessViewController, ATabOfAnotherPageSwitchesPages) {
  ProcessScreenScene s;
  s.open("联系");
  ASSERT_EQ(s.page(), Page::ContactPage);
  auto& strip = s.pages().strip(Page::ContactPage);
  const Texts expected = {"联系", "派单", "方案", "汇报"};
  ASSERT_EQ(strip.dataArray(), expected);
  s.h.tapItem(&strip, {0, 3});
  s.h.pump();
  EXPECT_EQ(s.page(), Page::ReportPage);
  s.h.tapItem(&s.pages().strip(Page::ReportPage), {0, 2});
  s.h.advance(0.5);
  EXPECT_EQ(s.page(), Page::PlanPage);
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLMissionProcessViewController, SetUpLoadsFollowTheMissionAndTheMode) {
  struct Case {
    const char* name;
    const char* orderType;
    bool onlySendOrder;
    bool templates;
    bool lists;
  };
  const Case cases[] = {
      {"repair", "维修", false, true, true},
      {"consultation", "咨询", false, false, true},
      {"dispatch only", "维修", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessScreenScene s;
    s.info["orderType"] = c.orderType;
    s.onlySendOrder = c.onlySendOrder;
    s.open();
    EXPECT_EQ(s.sent(kPlans), c.templates ? 1u : 0u);
    EXPECT_EQ(s.sent(kCategories), c.templates ? 1u : 0u);
    for (const char* path : {kCloseReasons, kClassify})
      EXPECT_EQ(s.sent(path), c.lists ? 1u : 0u) << path;
    // The default approver belongs to the mission hand-over, which runs in every mode.
    EXPECT_EQ(s.sent(kApprovers), 1u);
  }
}

TEST(PLMissionProcessViewController, TheReportTabWarnsABuilderWithFeeWhileTheQuoteIsOpen) {
  for (const char* status : {"待报价", "报价审批中", "维修完成"}) {
    SCOPED_TRACE(status);
    ProcessScreenScene s("AP02", "0101", true);
    s.info["orderStatus"] = status;
    s.open("汇报");
    EXPECT_EQ(s.page(), Page::ReportPage);
    const bool warned = std::string(status) != "维修完成";
    ASSERT_EQ(s.shows("温馨提示"), warned);
    if (!warned) continue;
    EXPECT_TRUE(s.shows("发起报价并审批通过之后，才能进行跟进汇报"));
    s.h.tap(s.h.button("知道了"));
    s.h.advance(0.5);
    EXPECT_FALSE(s.shows("温馨提示"));
    EXPECT_EQ(s.page(), Page::ReportPage);
  }
}

// A tap on the report tab runs the same page switch as opening on it, notice included.
TEST(PLMissionProcessViewController, TappingTheReportTabWarnsAsOpeningOnItDoes) {
  ProcessScreenScene s("AP02", "0101", true);
  s.info["orderStatus"] = "待报价";
  s.open("联系");
  ASSERT_EQ(s.page(), Page::ContactPage);
  ASSERT_FALSE(s.shows("温馨提示"));
  const auto& shown = s.tabs();
  const auto report = std::find(shown.begin(), shown.end(), "汇报");
  ASSERT_NE(report, shown.end());
  s.h.tapItem(&s.pages().strip(Page::ContactPage),
              {0, static_cast<int64_t>(report - shown.begin())});
  s.h.advance(0.5);
  EXPECT_EQ(s.page(), Page::ReportPage);
  EXPECT_TRUE(s.shows("温馨提示"));
  EXPECT_TRUE(s.shows("发起报价并审批通过之后，才能进行跟进汇报"));
}

TEST(PLMissionProcessViewController, AContactRecordIsSentAndTold) {
  ProcessScreenScene s;
  s.open("联系");
  auto contact = s.pages().contactView().lock();
  ASSERT_TRUE(contact);
  s.h.type(&contact->contactMark().textView(), "已电话联系业主");
  s.h.endEditing();

  // A refusal keeps the screen and the text.
  s.h.backend.reply(kContact, processFailed("联系记录重复"));
  EXPECT_EQ(s.tapForToast(&contact->btnSaveProcessRemark()), "联系记录重复");
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.changed, 0);

  s.h.backend.reply(kContact, processOk("{}"));
  EXPECT_EQ(s.tapForToast(&contact->btnSaveProcessRemark()), "提交成功");
  const auto body = s.lastBody(kContact);
  EXPECT_EQ(body.value("orderId", ""), "1001");
  EXPECT_EQ(body.value("adviseDescrible", ""), "已电话联系业主");
  EXPECT_EQ(body.value("overTimeRemark", "?"), "");
  EXPECT_EQ(s.changed, 1);
  ASSERT_EQ(s.listChanges.size(), 1u);
  EXPECT_EQ(s.listChanges[0], (os::Value{{"type", "contact"}}));
  EXPECT_NE(s.top(), s.screen.get());
}

namespace {

// A builder and foreman with fee support, on the plan page with the classification's buttons.
struct ClassifyScene : ProcessScreenScene {
  ClassifyScene() : ProcessScreenScene("AP02,AP10", "0101", true) {}
  void openPlanPage() {
    open("联系");
    // A builder lands on the report page; the plan tab leads on.
    const auto& shown = tabs();
    const auto it = std::find(shown.begin(), shown.end(), "方案报价");
    ASSERT_NE(it, shown.end());
    h.tapItem(&pages().strip(page()), {0, static_cast<int64_t>(it - shown.begin())});
    h.advance(0.5);
    ASSERT_EQ(page(), Page::PlanPage);
  }
  void tapClassifyButton(long tag) {
    ASSERT_NE(screen->classifyButtonBar(), nullptr);
    ui::View* button = nullptr;
    for (const auto& child : screen->classifyButtonBar()->subviews())
      if (dynamic_cast<ui::Button*>(child.get()) && child->tag() == tag) button = child.get();
    ASSERT_NE(button, nullptr);
    h.tap(button);
    h.advance(0.5);
  }
};

}  // namespace

TEST(PLMissionProcessViewController, TheClassificationHandsACopyOnAndResetRestoresTheServerList) {
  ClassifyScene s;
  s.h.backend.reply(kClassify,
                    processOk(R"([{"title":"拆除","key":"拆除","children":[{"key":"墙面","title":"墙面"}]},)"
                              R"({"title":"防水","key":"防水","children":[{"key":"屋面","title":"屋面"}]}])"));
  s.openPlanPage();
  const auto request = s.lastBody(kClassify);
  EXPECT_EQ(request.value("projectId", ""), "J1");
  EXPECT_EQ(request.value("type", ""), "1");
  EXPECT_EQ(request.value("specialClass", ""), "措施费");
  auto classify = s.screen->classifyView();
  ASSERT_TRUE(classify);
  ASSERT_EQ(classify->dataAry().size(), 2u);

  // The user picks a row, then goes on to the quote.
  classify->dataAry()[1]->children[0]->isSelect = true;
  s.tapClassifyButton(Screen::kClassifySureTag);
  auto* quote = dynamic_cast<PLApprovalAddViewController*>(s.top());
  ASSERT_NE(quote, nullptr);
  EXPECT_EQ(quote->projectId, "J1");
  EXPECT_EQ(quote->orderId, "1001");
  ASSERT_EQ(quote->engineeringArray.size(), 2u);
  ASSERT_EQ(quote->engineeringArray[1]->children.size(), 1u);
  EXPECT_TRUE(quote->engineeringArray[1]->children[0]->isSelect);
  EXPECT_NE(quote->engineeringArray[1], classify->dataAry()[1]);
  // The quote screen's changes stay its own, down to the sub-classifications.
  quote->engineeringArray[0]->children[0]->isSelect = true;
  EXPECT_FALSE(classify->dataAry()[0]->children[0]->isSelect);

  s.nav->popViewController(false);
  s.h.pump();
  s.tapClassifyButton(Screen::kClassifyResetTag);
  ASSERT_EQ(classify->dataAry().size(), 2u);
  EXPECT_FALSE(classify->dataAry()[1]->children[0]->isSelect);
  EXPECT_EQ(classify->dataAry()[0]->title, "拆除");
}

TEST(PLMissionProcessViewController, WithoutAClassificationItsButtonsDoNothing) {
  ClassifyScene s;
  s.h.backend.reply(kClassify, processFailed("无分类"));
  s.openPlanPage();
  s.tapClassifyButton(Screen::kClassifySureTag);
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.h.toast(), "");
}

TEST(PLMissionProcessViewController, WithoutKeptTemplatesAFailedLoadShowsLoadingThenNoneAndTheToast) {
  ProcessScreenScene s;
  const auto held = s.h.backend.holdOnce(kPlans, processReply(processFailed("网络异常")));
  s.open("方案", 1);
  auto plan = s.pages().planView().lock();
  ASSERT_TRUE(plan);
  EXPECT_EQ(s.page(), Page::PlanPage);
  EXPECT_NE(plan->viewWithTag(PLMissionProcessPlanView::kLoadingTag), nullptr);
  EXPECT_EQ(s.lastBody(kPlans).value("projectId", ""), "J1");

  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(plan->viewWithTag(PLMissionProcessPlanView::kLoadingTag), nullptr);
  EXPECT_TRUE(plan->dataTotalArray().empty());
  EXPECT_FALSE(plan->totalDataFailtureView().isHidden());
  EXPECT_EQ(s.h.toast(), "网络异常");

  // The editor's retry loads again; the answer fills it.
  s.h.advance(3);
  plan->noDataToGetAgain();
  s.settle();
  EXPECT_EQ(s.sent(kPlans), 2u);
  ASSERT_EQ(plan->dataTotalArray().size(), 1u);
  EXPECT_EQ(plan->dataTotalArray()[0]->title, "水电");
}

TEST(PLMissionProcessViewController, ThePlanEditorsPickerAndPreviewOpenFromTheScreen) {
  ProcessScreenScene s;
  s.open("方案");
  auto plan = s.pages().planView().lock();
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->dataTotalArray().size(), 1u);

  // The picker returns to the screen: 3 screens up from level 1, 2 from level 2.
  for (std::int64_t level : {1, 2}) {
    SCOPED_TRACE(level);
    s.screen->getPlanTypeWithDataArray(plan->dataTotalArray(), plan->dataTotalArray()[0], nullptr,
                                       level, [](auto, auto) {});
    s.h.advance(0.5);
    auto* picker = dynamic_cast<PLSelectPlanLevelFirstViewController*>(s.top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->gradationpe(), level);
    EXPECT_EQ(picker->popCutNumbers(), 4 - level);
    EXPECT_EQ(picker->model1(), plan->dataTotalArray()[0]);
    s.nav->popViewController(false);
    s.h.pump();
  }

  s.screen->nextToSubPlan({}, "", "2.5", "更换阀门");
  s.h.advance(0.5);
  auto* preview = dynamic_cast<PLMissionProcessPlanSubmitViewController*>(s.top());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->orderId(), "1001");
  EXPECT_EQ(preview->totalTime(), "2.5");
  EXPECT_EQ(preview->content(), "更换阀门");
}
