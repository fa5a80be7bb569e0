// What the detail screen's controls do: the quote, acceptance, receiving, fee and grab requests
// with what they send and how the screen follows up, and the screens the bar and the action lists
// open with what they hand over.
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "missions/process/PLMissionProcessViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "quotes/PLApprovalAddViewController.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"

namespace {

using namespace detail_paths;

// A test stubs an answer by one of these paths and reads back what was sent by the same string, so
// a wrong path shows as a request that never arrives.
constexpr const char* kAccept = "cs/task/acceptPeopleOperate";
constexpr const char* kFirstAccept = "cs/task/firstAcceptPeopleOperate";
constexpr const char* kAcceptOrReceive = "cs/task/orderAcceptOrReceive";
constexpr const char* kSupportFee = "cs/task/updateIsSupportFee";
constexpr const char* kGrab = "app/task/getfollowUpPersonScramble";

// Progress reports of the given status, implementation time and photo count.
os::Value reports(std::initializer_list<std::tuple<const char*, int, int>> list) {
  os::Value out = os::Value::array();
  int id = 0;
  for (auto [status, when, photos] : list) {
    os::Value photoList = os::Value::array();
    // The id rises before the photos are named, so reports count from 1 in list order: a second
    // entry with 3 photos yields r2-1.png to r2-3.png, and a photo's name in an expectation tells
    // which report it came from.
    ++id;
    for (int i = 1; i <= photos; ++i)
      photoList.push_back(os::Value{{"imgUrl", os::format("r%d-%d.png", id, i)}});
    // The number given becomes the date as a string, so 100 and 300 stand for no real day; they
    // only put one report before another. A photo count of 0 still writes an empty list.
    out.push_back({{"progressReportId", std::to_string(id)},
                   {"progressStatus", status},
                   {"implementDate", std::to_string(when)},
                   {"maintenanceList", photoList}});
  }
  return out;
}

// Turns a JSON list into plain strings, so that it can be compared with a vector in order and in
// length.
std::vector<std::string> texts(const os::Value& list) {
  std::vector<std::string> out;
  for (const auto& v : list) out.push_back(v.get<std::string>());
  return out;
}

// Counts the kSomethingChanged posts made after its construction. The callback holds this, so the
// counter has to stay where it was built: a copy would leave the callback counting in the old
// object.
struct ChangeCounter {
  ChangeCounter() {
    bag.observe(PLMissionDetailViewController::kSomethingChanged,
                [this](const os::Notification&) { ++count; });
  }
  int count = 0;
  // Declared after count and so destroyed before it.
  os::ObserverBag bag;
};

}  // namespace

TEST(PLMissionDetailActions, AQuoteOpensByTheFirstQuotesState) {
  struct Case {
    const char* offers;
    std::string approvalId;
    std::string projectId;
    bool needOffer;
    bool editAgain;
  };
  // Without a quote, the new one starts blank on the mission's own project J1. Status 1 hands over
  // the quote's id and project. Status 2 does so only with approveStatus 1, and then marks an edit
  // as well; with approveStatus 0 the screen opens as if there were no quote.
  const Case cases[] = {
      {"[]", "", "J1", false, false},
      {R"([{"id":"Q1","status":"1","projectId":"JQ","orderId":"1001"}])", "Q1", "JQ", true, false},
      {R"([{"id":"Q2","status":"2","approveStatus":"1","projectId":"JQ"}])", "Q2", "JQ", true,
       true},
      {R"([{"id":"Q3","status":"2","approveStatus":"0"}])", "", "J1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offers);
    DetailScreenScene s("AP02");
    s.info["orderStatus"] = "待报价";
    s.info["builderEngineerId"] = "A1";
    // A builder engineer without this stamp is offered 接单 alone, so the quote button would not be
    // there to tap.
    s.info["foremanReceiveTimeStamp"] = "1700000000000";
    s.info["positionName"] = "厨房";
    s.h.backend.reply(kOffers, ok(c.offers));
    s.open();
    // The same button carries other actions under other titles, such as 跟进. Checking the title
    // first keeps a wrong state from looking like a wrong quote.
    ASSERT_EQ(s.screen->progressButton().currentTitle(), "报价");
    s.h.tap(&s.screen->progressButton());
    s.h.advance(0.5);
    auto* quote = dynamic_cast<PLApprovalAddViewController*>(s.top());
    ASSERT_NE(quote, nullptr);
    // The id is optional; a missing one and an empty one both pass as blank here.
    EXPECT_EQ(quote->approvalId.value_or(""), c.approvalId);
    EXPECT_EQ(quote->projectId, c.projectId);
    EXPECT_EQ(quote->isNeedOffer, c.needOffer);
    EXPECT_EQ(quote->isEditAgain, c.editAgain);
    // No offer above carries a position, so this value can only come from the mission.
    EXPECT_EQ(quote->positionName, "厨房");
  }
}

TEST(PLMissionDetailActions, ASavedQuoteIsOnlyTheBuildersToGoOnWith) {
  DetailScreenScene s("AP02");
  s.info["orderStatus"] = "待报价";
  s.info["builderEngineerId"] = "A1";
  s.info["foremanReceiveTimeStamp"] = "1700000000000";
  s.h.backend.reply(kOffers, ok(R"([{"id":"Q1","status":"1"}])"));
  s.open();
  // The role changed while the screen was open.
  PLSingleton::shareInstance().user()->setPermission("AP10");
  // The button still stands as it was laid out for AP02, so the refusal has to come from the role
  // as it is at the tap.
  s.h.tap(&s.screen->progressButton());
  // As long as the test above waits for the quote screen to appear; with a shorter wait a wrongly
  // opened screen might go unnoticed.
  s.h.advance(0.5);
  EXPECT_EQ(s.top(), s.screen.get());
}

TEST(PLMissionDetailActions, AnEmptyReturnReasonIsSentAndTheScreenLeaves) {
  DetailScreenScene s;
  s.info["orderStatus"] = "待验收";
  s.info["acceptPeople"] = "A1";
  s.h.backend.reply(kAccept, ok("{}"));
  s.open();
  s.h.tap(s.h.button("退回实施"));
  s.h.pump();
  EXPECT_EQ(s.h.alertTitle(), "退回说明");
  // Confirmed with nothing typed: the remark must go out as an empty string, neither left out nor
  // held back by a demand for text.
  s.h.tapAlert("确定");
  s.settle();
  s.h.advance(1);
  const os::Value body = s.lastBody(kAccept);
  EXPECT_EQ(body["type"], "1");
  EXPECT_EQ(body["remark"], "");
  // The order id is a number in this request, while the fee request below sends the mission's id
  // as the string "1001".
  EXPECT_EQ(body["orderId"], 1001);
  // Two controllers are left once the detail screen has gone from the stack.
  EXPECT_EQ(s.nav->viewControllers().size(), 2u);
}

TEST(PLMissionDetailActions, TheFirstAcceptorConfirmsOnItsOwnPath) {
  struct Case {
    const char* name;
    const char* status;
    const char* person;
    const char* path;
  };
  // Status and person go together: 维修完成 with firstAcceptPeople uses the first acceptor's path, 待验收
  // with acceptPeople the other. Only the path in question gets an answer, and both roles see the
  // same button and the same question.
  const Case cases[] = {{"first acceptor", "维修完成", "firstAcceptPeople", kFirstAccept},
                        {"acceptor", "待验收", "acceptPeople", kAccept}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScreenScene s;
    s.info["orderStatus"] = c.status;
    s.info[c.person] = "A1";
    s.h.backend.reply(c.path, ok("{}"));
    s.open();
    s.h.tap(s.h.button("确认完成"));
    s.h.pump();
    EXPECT_EQ(s.h.alertMessage(), "确认维修完成吗？");
    s.h.tapAlert("确认");
    s.settle();
    // Fatal on a mismatch, so that the body is not read when no request was sent.
    ASSERT_EQ(s.sent(c.path), 1u);
    // Type "0" confirms; "1" on the same kind of request returns the mission, as the test before
    // shows.
    EXPECT_EQ(s.lastBody(c.path)["type"], "0");
    EXPECT_EQ(s.sent(kInfo), 2u);  // reloaded
  }
}

TEST(PLMissionDetailActions, AcceptingTellsTheListsAtOnceEvenWhenItFails) {
  DetailScreenScene s;
  s.info["orderStatus"] = "待受理";
  s.h.backend.reply(kAcceptOrReceive, failed("已被他人受理"));
  s.open();
  // Built after the opening, so that posts made while the detail loads are not counted.
  ChangeCounter changes;
  s.h.tap(s.h.button("受理"));
  // Checked before settling: the post belongs to the tap and does not wait for the answer, which
  // turns out to be a failure here.
  EXPECT_EQ(changes.count, 1);
  s.settle();
  EXPECT_EQ(s.h.toast(), "已被他人受理");
  EXPECT_EQ(s.lastBody(kAcceptOrReceive)["acceptOrReceiveType"], 1);
  // The one request is the opening's; a refused acceptance does not reload the detail.
  EXPECT_EQ(s.sent(kInfo), 1u);
}

TEST(PLMissionDetailActions, ReceivingSendsTypeTwoAndReloads) {
  DetailScreenScene s("AP02");
  // A builder engineer with no receive stamp is the one who gets 接单.
  s.info["builderEngineerId"] = "A1";
  s.h.backend.reply(kAcceptOrReceive, ok("{}"));
  s.open();
  s.h.tap(s.h.button("接单"));
  s.settle();
  EXPECT_EQ(s.h.toast(), "接单成功");
  // Accepting and receiving share one path, and only this number tells them apart: 1 accepts, 2
  // receives.
  EXPECT_EQ(s.lastBody(kAcceptOrReceive)["acceptOrReceiveType"], 2);
  EXPECT_EQ(s.sent(kInfo), 2u);
}

TEST(PLMissionDetailActions, TheProcessScreenOfARepairDispatchNeedsItsParties) {
  struct Case {
    const char* repairBusinessId;
    bool opens;
  };
  // The responsible builder is set in both cases, so the missing repair business alone is enough
  // to refuse.
  for (const Case& c : {Case{"", false}, Case{"RB1", true}}) {
    SCOPED_TRACE(c.repairBusinessId);
    DetailScreenScene s;
    s.info["builderId"] = "BU1";
    s.info["repairBusinessId"] = c.repairBusinessId;
    s.open();
    // The tab is chosen before the tap because its name is handed on: the process screen is
    // expected to get 派单 as its typeTitle.
    s.page("派单");
    s.h.tap(s.h.button("跟进"));
    s.h.advance(0.5);
    auto* process = dynamic_cast<PLMissionProcessViewController*>(s.top());
    // Null is a valid result in the first case, so the pointer is compared with the expectation
    // and not asserted.
    EXPECT_EQ(process != nullptr, c.opens);
    if (!c.opens) {
      EXPECT_EQ(s.h.toast(), "请先编辑任务信息，选择责任方和维修方");
    }
    if (process) {
      EXPECT_EQ(process->sendOrderType, "维修方");
      EXPECT_FALSE(process->onlySendOrder);
      EXPECT_EQ(process->typeTitle, "派单");
    }
  }
}

TEST(PLMissionDetailActions, TheProcessScreenGetsThePhotosOfTheFirstReportsUpToEight) {
  DetailScreenScene s;
  // Report 1 gives four photos, report 2 none although it has three, and report 3 four more. That
  // makes eight, so the four of report 4 stay out.
  s.extra["progressReportList"] =
      reports({{"实施中", 1, 4}, {"已完成", 2, 3}, {"实施中", 3, 4}, {"备货中", 4, 4}});
  s.open();
  s.h.tap(s.h.button("跟进"));
  s.h.advance(0.5);
  auto* process = dynamic_cast<PLMissionProcessViewController*>(s.top());
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->reportMiddleImages,
            (std::vector<std::string>{"r1-1.png", "r1-2.png", "r1-3.png", "r1-4.png", "r3-1.png",
                                      "r3-2.png", "r3-3.png", "r3-4.png"}));
  EXPECT_EQ(process->taskInfoModel->orderId, "1001");
}

TEST(PLMissionDetailActions, AFinishedReportGetsOnlyThePhotosOfEarlierReports) {
  DetailScreenScene s;
  // The dates are out of order on purpose of the comparison: against 200, the report of 100 is
  // earlier and gives its two photos, the one of 150 is earlier but has none, and the one of 300
  // is later, so r1-1.png must not appear.
  s.extra["progressReportList"] =
      reports({{"实施中", 300, 1}, {"维修完成", 100, 2}, {"已完成", 200, 0}, {"备货中", 150, 0}});
  s.open();
  // The last argument picks the report, counted from 0: 2 is the third, finished one with date
  // 200.
  s.screen->seeDetail(4, "", 2);
  s.h.advance(0.5);
  auto* result = dynamic_cast<PLMissionProgressReportResultViewController*>(s.top());
  ASSERT_NE(result, nullptr);
  // The model is a pointer and is read right after, so a missing one has to end the test here.
  ASSERT_TRUE(result->model);
  EXPECT_EQ(texts(result->model->beforeMaintenanceList),
            (std::vector<std::string>{"r2-1.png", "r2-2.png"}));
  EXPECT_EQ(result->model->taskID, "1001");
  EXPECT_EQ(result->taskId(), "1001");
}

TEST(PLMissionDetailActions, SendingALetterOfAMissionWithClosedLettersIsRefused) {
  DetailScreenScene s;
  // A letter is present, so the refusal comes from isMnOpen being 0 and not from an empty list.
  s.extra["noticeList"] = os::Value::parse(R"({"isMnOpen":0,"list":[{"mnCode":"MN1"}]})");
  s.open();
  // Called directly, past any button, so the refusal is tested in the screen's own handling of the
  // action.
  s.screen->seeDetail(1, "发送", 0);
  EXPECT_EQ(s.h.toast(), "该任务已关闭向责任方发函的权限");
  EXPECT_EQ(s.top(), s.screen.get());
}

// The foreman engineer's switch, tapped where it shows beside the support-fee state.
TEST(PLMissionDetailActions, TheFeeSwitchSendsTheOppositeOfTheUsersFlag) {
  struct Case {
    bool supportFee;
    const char* status;
    const char* message;
    int sent;
  };
  // A set flag asks to cancel and sends 0; an unset flag asks to change and sends 1. The statuses
  // are ones in which the switch is not locked for that flag.
  for (const Case& c : {Case{true, "待回复", "取消第三方报价吗?", 0},
                        Case{false, "待回复", "修改成第三方报价吗?", 1},
                        Case{false, "实施中", "修改成第三方报价吗?", 1}}) {
    SCOPED_TRACE(std::string(c.status) + " " + c.message);
    DetailScreenScene s;
    s.info["isSupportFee"] = c.supportFee;
    s.info["orderStatus"] = c.status;
    s.h.backend.reply(kSupportFee, ok("{}"));
    s.open();
    auto& fee = s.screen->scrollView().feeChangeButton();
    ASSERT_TRUE(s.h.isVisible(&fee));
    s.h.tap(&fee);
    EXPECT_EQ(s.h.alertMessage(), c.message);
    s.h.tapAlert("确认");
    s.settle();
    // The flag arrives as a boolean but goes back as the number 0 or 1.
    EXPECT_EQ(s.lastBody(kSupportFee)["isSupportFee"], c.sent);
    EXPECT_EQ(s.lastBody(kSupportFee)["id"], "1001");
    EXPECT_EQ(s.h.toast(), "修改成功");
  }
}

TEST(PLMissionDetailActions, ALockedFeeSwitchOnlySaysSo) {
  DetailScreenScene s;
  s.info["isSupportFee"] = true;
  s.open();  // in progress: locked while the fee is supported
  s.h.tap(&s.screen->scrollView().feeChangeButton());
  EXPECT_EQ(s.h.toast(), "当前工单状态不允许修改");
  // No question may come up: a locked switch answers with the toast alone, and nothing is left to
  // confirm that could send a request.
  EXPECT_FALSE(s.h.alertMessage());
  EXPECT_FALSE(s.h.backend.lastRequest(kSupportFee));
}

TEST(PLMissionDetailActions, AGrabStopsTheCountdownReloadsAndTellsTheOrderPool) {
  DetailScreenScene s;
  s.info["engineerNameId"] = "E9";
  // This is in seconds: 300 starts the countdown at 05:00.
  s.info["orderRemainTime"] = "300";
  s.info["singleTime"] = "600000";
  s.h.backend.reply(kGrab, ok("{}"));
  int grabbed = 0;
  // Opened without settling, so that the block is in place before the screen has finished loading.
  s.open(false);
  s.screen->setGrabOrderSuccessBlock([&] { ++grabbed; });
  s.settle();
  // Without this check, the later one that the countdown has stopped would also pass if it had
  // never started.
  ASSERT_TRUE(s.screen->getOrderButton().isCounting());
  // The grab makes the user the engineer.
  s.info["engineerNameId"] = "A1";
  s.info.erase("orderRemainTime");
  // The answer is built from info at this call, so it has to be set again after the changes above;
  // otherwise the reload would still name E9 and the time left.
  s.h.backend.reply(kInfo, s.detailAnswer());
  s.h.tap(&s.screen->getOrderButton());
  s.settle();
  // The whole body is compared, so an extra member fails as well as a missing one.
  EXPECT_EQ(s.lastBody(kGrab),
            (os::Value{{"id", 1001}, {"buildingId", "B1"}, {"projectId", "J1"}}));
  EXPECT_EQ(s.h.toast(), "抢单成功，请到任务模块查看");
  EXPECT_FALSE(s.screen->getOrderButton().isCounting());
  EXPECT_EQ(s.sent(kInfo), 2u);
  EXPECT_EQ(grabbed, 1);
  EXPECT_FALSE(s.h.isVisible(&s.screen->getOrderButton()));
}

// A double tap on 抢单 sends one grab, whether the second tap comes while the grab is on its way
// or after its answer, while the detail reloads; after a failed grab, once the detail has
// reloaded, a tap tries again.
TEST(PLMissionDetailActions, ADoubleTapOnGrabSendsOneGrab) {
  struct Case {
    const char* name;
    bool holdGrab;  // the second tap comes while the grab is on its way
    bool succeeds;
    // The total over the whole case, not the number of later requests: 1 means that the later tap
    // sent nothing or found no button, 2 that it sent a second grab.
    size_t grabsAfterATapLater;
  };
  // The mission's answer still names E9 with time left after a successful grab, so the total of 1
  // cannot come from the detail naming a new engineer.
  for (const Case& c :
       {Case{"while it is sent", true, true, 1}, Case{"while the detail reloads", false, true, 1},
        Case{"after a failed grab", false, false, 2}}) {
    SCOPED_TRACE(c.name);
    DetailScreenScene s;
    s.info["engineerNameId"] = "E9";
    s.info["orderRemainTime"] = "300";
    s.info["singleTime"] = "600000";
    int grabbed = 0;
    s.open(false);
    s.screen->setGrabOrderSuccessBlock([&] { ++grabbed; });
    s.settle();
    const std::string answer = c.succeeds ? ok("{}") : failed("已被抢");
    auto replyOf = [](const std::string& body) {
      FakeBackend::Reply r;
      r.body = body;
      return r;
    };
    // Just one of the two is held, which fixes the moment of the second tap: the grab itself still
    // unanswered, or the grab answered and the reload still out.
    std::optional<std::uint64_t> heldGrab;
    std::optional<std::uint64_t> heldReload;
    if (c.holdGrab) {
      heldGrab = s.h.backend.holdOnce(kGrab, replyOf(answer));
    } else {
      s.h.backend.reply(kGrab, answer);
      // The opening has already settled, so the next detail request, the one this catches, is the
      // reload.
      heldReload = s.h.backend.holdOnce(kInfo, replyOf(s.detailAnswer()));
    }
    ui::Button& button = s.screen->getOrderButton();
    // Taken in window coordinates before the first tap, so that the second tap lands on the same
    // spot even if the button has changed by then.
    const ui::Point at = button.convertPointTo(button.bounds().center(), nullptr);
    s.h.tap(&button);
    // Waits for the request alone; settling here would wait for the held answer.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.sent(kGrab) == 1; }, 10));
    if (heldReload) ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.sent(kInfo) == 2; }, 10));
    s.h.advance(0.15);
    s.h.tapNow(at);
    // The held answer has to go out before settling. The empty one of the two is skipped.
    for (const auto& held : {heldGrab, heldReload})
      if (held) s.h.backend.release(*held);
    s.settle();
    EXPECT_EQ(s.sent(kGrab), 1u);
    EXPECT_EQ(grabbed, c.succeeds ? 1 : 0);
    s.h.advance(3.0);
    // A successful grab may have taken the button away; then there is nothing to tap and the total
    // stays.
    if (s.h.isVisible(&button)) s.h.tap(&button);
    s.settle();
    EXPECT_EQ(s.sent(kGrab), c.grabsAfterATapLater);
  }
}

TEST(PLMissionDetailActions, AFailedGrabReloadsWithoutTellingThePool) {
  DetailScreenScene s;
  s.info["engineerNameId"] = "E9";
  s.info["orderRemainTime"] = "300";
  s.h.backend.reply(kGrab, failed("已被抢"));
  int grabbed = 0;
  s.open(false);
  s.screen->setGrabOrderSuccessBlock([&] { ++grabbed; });
  s.settle();
  s.h.tap(&s.screen->getOrderButton());
  s.settle();
  EXPECT_EQ(s.h.toast(), "已被抢");
  // The opening and one reload: a failed grab reloads the detail just as a successful one does,
  // and only the pool's block tells them apart.
  EXPECT_EQ(s.sent(kInfo), 2u);
  EXPECT_EQ(grabbed, 0);
}
