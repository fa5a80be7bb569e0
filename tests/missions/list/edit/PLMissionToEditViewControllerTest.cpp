// The mission edit screen against the fake back-end: when it may be submitted, what it sends, how
// the builder lookups fill the companies, and where it returns after a successful edit.
#include "missions/list/edit/PLMissionToEditViewController.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "tests/missions/list/edit/PartyChoice.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"

namespace {

// Each path serves both to set the fake answer and to find the requests received, so it must equal
// the path the screen asks for.
constexpr const char* kByRoom = "cs/task/getEngineerByRoomId";
constexpr const char* kByStage = "cs/task/getEngineerByStageId";
constexpr const char* kUpdate = "cs/task/updateOrder";
constexpr const char* kEngineers = "yqxbase/orderFlow/queryFlowAndEngineers";
constexpr const char* kDefaultEngineer =
    "pc/usermanager/system/selectDefaultAssgineeRepairByProjectAndPos";
constexpr const char* kProceeds = "app/scramble/appCheckProblemProceeds";
constexpr const char* kRevocation = "app/scramble/revocationEarningsChange";

// The result is inserted as raw JSON: ok("false") yields {"success":1,"result":false}. A text
// result would have to bring its own quotes.
std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// Wraps one company in the list a builder lookup answers with. Nothing is escaped, so id and name
// must not contain quotes or backslashes.
std::string builders(const std::string& id, const std::string& name) {
  return ok(R"({"builder":[{"ID":")" + id + R"(","name":")" + name + R"("}]})");
}

// Turns a body into the reply object that holdOnce takes; the other fields keep their defaults.
FakeBackend::Reply held(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

std::shared_ptr<PLMissionProblemDescribleRoomModel> row(const std::string& value,
                                                        const std::string& title) {
  auto r = PLMissionProblemDescribleRoomModel::model();
  r->value = value;
  r->title = title;
  return r;
}

// What the problem chooser hands back: position, part and problem under the three keys the screen
// reads. The part's id is derived from the problem's, so problem("PR2", "漏水") carries part
// "PPPR2", and its titles join to "厨房-水管-漏水".
PLMissionProblemDescribeResult problem(const std::string& id, const std::string& title) {
  PLMissionProblemDescribeResult result;
  result.entries = {{"positionModel", row("PO", "厨房")},
                    {"posproductionModel", row("PP" + id, "水管")},
                    {"problemModel", row(id, title)}};
  return result;
}

// Puts the edit screen on a navigation stack over a fake back-end. The constructor stores the
// user, prepares an answer for the usual requests and fills a record that AP10 may submit as it
// is; a test then changes the record or the answers and calls open(). On the stack, the root, the
// detail screen and the edit screen make a depth of 3, against which the tests count returns.
struct EditScene : MissionScreenScene {
  explicit EditScene(const std::string& permission = "AP10", const std::string& company = "0101") {
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"}, {"permission", permission}, {"companyCode", company}});
    // Set here because opening the screen already sends lookups. A test that needs another answer
    // sets it again for the same path before open().
    h.backend.reply(kByRoom, builders("B1", "甲公司"));
    h.backend.reply(kByStage, builders("B1", "甲公司"));
    h.backend.reply(kEngineers, ok(R"({"engineers":[{"engineer":"E1","name":"工程师一"}]})"));
    // The info field is JSON held inside a string, hence the escaped quotes: it has to be parsed a
    // second time to reach the name.
    h.backend.reply(kDefaultEngineer, ok(R"([{"engineerId":"E9","info":"{\"name\":\"默认\"}"}])"));
    h.backend.reply(kUpdate, ok("{}"));
    record->orderId = "O1";
    record->orderType = "维修";
    record->isProprietor = "2";
    // A list with one default-built entry, which then gets its room id. With this room the lookup
    // goes by room and not by stage.
    record->roomList = std::vector<PLMissionOwnerListModel>(1);
    record->roomList->front().roomId = "R1";
    record->positionId = "PO";
    record->posProductionId = "PP";
    record->problemId = "PR";
    record->orderTitle = "标题";
    record->engineerNameId = "E1";
    record->contactPhone = "13800001111";
  }
  // Lets the animated returns end.
  ~EditScene() { h.advance(1); }
  void open() {
    push(std::make_shared<ui::ViewController>());  // the detail screen
    screen = std::make_shared<PLMissionToEditViewController>();
    // The record goes in before the push, so it is there by the time the screen is shown and asks
    // for companies.
    screen->setModle(record);
    push(screen);
    h.advance(0.01);
    settle();
  }
  void submit() {
    h.tap(&screen->submitButton());
    settle();
  }
  // Answers the body of the latest request to the path, or an empty value when none was sent. A
  // comparison with an expected field then fails without crashing, but a check that a field is
  // absent would pass.
  os::Value sent(const std::string& path) {
    auto requests = h.backend.requests(path);
    return requests.empty() ? os::Value() : os::Value::parse(requests.back().body);
  }
  ui::ViewController* top() { return nav->viewControllers().back().get(); }
  // The tag is also the index in tapViews. The half second lets the pushed chooser or the picker
  // come up before the test looks for it.
  void tapRow(long tag) {
    h.tap(screen->scrollView().tapViews()[static_cast<size_t>(tag)].get());
    h.advance(0.5);
  }
  // Moves the clock on by a second before counting, since a running push or pop could leave the
  // stack in between. Call it before top() when an animation may still be under way.
  size_t depth() {
    h.advance(1);
    return nav->viewControllers().size();
  }

  std::shared_ptr<PLMissionDetailInfoModel> record = PLMissionDetailInfoModel::model();
  std::shared_ptr<PLMissionToEditViewController> screen;
};

TEST(PLMissionToEditViewController, SubmitNeedsWhatTheTypeAndRolesAsk) {
  struct Case {
    std::string type;
    std::string permission;
    std::function<void(PLMissionDetailInfoModel&)> change;
    bool enabled;
  };
  auto none = [](PLMissionDetailInfoModel&) {};
  // "0", "(null)" and an absent value all count as not chosen. On a repair AP10 needs title,
  // problem and engineer, while AP02 passes without title and engineer and AP07 without a
  // position. A complaint asks for neither position nor problem, but AP02 then does need the
  // engineer.
  const Case cases[] = {
      {"维修", "AP10", none, true},
      {"维修", "AP10", [](auto& m) { m.orderTitle = ""; }, false},
      {"维修", "AP10", [](auto& m) { m.problemId = "0"; }, false},
      {"维修", "AP10", [](auto& m) { m.engineerNameId.reset(); }, false},
      {"维修", "AP02", [](auto& m) { m.orderTitle = "", m.engineerNameId.reset(); }, true},
      {"维修", "AP07", [](auto& m) { m.positionId.reset(); }, true},
      {"投诉", "AP10", [](auto& m) { m.positionId.reset(), m.problemId.reset(); }, true},
      {"投诉", "AP02", [](auto& m) { m.engineerNameId = "(null)"; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.permission);
    EditScene s(c.permission);
    s.record->orderType = c.type;
    c.change(*s.record);
    // No engineer comes back, so a removed engineer id cannot be filled in again and the button
    // depends on the record alone.
    s.h.backend.reply(kEngineers, ok("{}"));
    s.open();
    EXPECT_EQ(s.screen->submitButton().isEnabled(), c.enabled);
  }
}

TEST(PLMissionToEditViewController, ThePhoneCheckLetsDigitLinesAndAnEmptiedInputThrough) {
  struct Case {
    std::string stored;
    bool sent;
    std::string phoneNum;
  };
  // The second number has 21 digits: it is split after the eleventh into "13800001111" and
  // "1390000222", which go out joined by a comma. The shorter second line is accepted, whereas a
  // single letter stops the whole submission.
  const Case cases[] = {{"13800001111", true, "13800001111"},
                        {"138000011111390000222", true, "13800001111,1390000222"},
                        {"", true, ""},
                        {"1380000a111", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EditScene s;
    s.record->contactPhone = c.stored;
    s.open();
    if (c.stored.empty()) {  // emptied: the input shows "无"
      // Opening and leaving the empty input is what puts the word for none there. That word is not
      // made of digits, yet it must pass the check and go out as an empty number.
      s.h.tap(&s.screen->scrollView().editPhoneButton());
      s.h.endEditing();
    }
    s.submit();
    if (!c.sent) {
      EXPECT_TRUE(s.h.backend.requests(kUpdate).empty());
      EXPECT_EQ(s.h.toast(), "电话号码不合法!");
      continue;
    }
    EXPECT_EQ(s.sent(kUpdate)["phoneNum"], c.phoneNum);
  }
}

TEST(PLMissionToEditViewController, TheBodyCarriesTheRecordsCorrections) {
  EditScene s;
  // A missing builder is sent as "0", while the empty handling time below is left out of the body
  // altogether.
  s.record->builderId.reset();
  s.record->repairBusinessId = "M1";
  s.record->orderHandleTime = "";
  s.record->replyDeadline = 1700000000000;
  // An answer without companies, so the lookup on opening cannot replace the values set above.
  s.h.backend.reply(kByRoom, ok("{}"));
  s.open();
  s.submit();
  const os::Value body = s.sent(kUpdate);
  EXPECT_EQ(body["builderId"], "0");
  EXPECT_FALSE(body.contains("orderHandleTime"));
  // Some fields change their name on the way out: repairBusinessId is sent as maintenancePartyId
  // and engineerNameId as peloEngineerId.
  EXPECT_EQ(body["maintenancePartyId"], "M1");
  EXPECT_EQ(body["peloEngineerId"], "E1");
  EXPECT_EQ(body["replyDeadline"], 1700000000000);
  EXPECT_EQ(body["orderTitle"], "标题");
  EXPECT_EQ(body["orderId"], "O1");
}

TEST(PLMissionToEditViewController, ANewProblemAsksForCompaniesUntilItsLookupAnswers) {
  EditScene s;
  s.record->builderId = "B0";
  s.open();
  // Held after open(), so that it catches the lookup for the new problem and not the one sent on
  // opening.
  const auto waiting = s.h.backend.holdOnce(kByRoom, held(builders("B2", "乙公司")));
  s.screen->problemHasCompletedSelectionResultsDictionary(problem("PR2", "漏水"));
  s.h.pump();
  // While the lookup is out, the companies of the old problem must not stand beside the new one.
  // Title and problem text need no answer and change at once.
  EXPECT_EQ(s.screen->scrollView().builderLabel().text(), "请选择");
  EXPECT_EQ(s.screen->scrollView().repairCompanyLabel().text(), "请选择");
  EXPECT_EQ(s.screen->scrollView().titleTextView().textView().text(), "厨房-水管-漏水");
  EXPECT_EQ(s.screen->scrollView().problemDescribleLabel().text(), "厨房-水管-漏水");
  s.h.backend.release(waiting);
  s.settle();
  EXPECT_EQ(s.screen->scrollView().builderLabel().text(), "乙公司");
  EXPECT_EQ(s.screen->scrollView().repairCompanyLabel().text(), "乙公司");
  EXPECT_EQ(s.record->builderId, "B2");
  EXPECT_EQ(s.record->problemId, "PR2");
  // "PP" followed by "PR2": the lookup already asks with the new problem's part.
  EXPECT_EQ(s.sent(kByRoom)["posProductionId"], "PPPR2");
}

TEST(PLMissionToEditViewController, OfTwoProblemsChosenQuicklyTheSecondsCompaniesStay) {
  EditScene s;
  s.open();
  // Each lookup reaches the server before the next is asked, so each takes its own held answer.
  const size_t before = s.h.backend.requests(kByRoom).size();
  // Runs the main queue until the server has seen exactly n lookups. The count starts from those
  // sent on opening, so the first choice is awaited as before + 1.
  const auto arrived = [&](size_t n) {
    return os::MainQueue::runUntil([&] { return s.h.backend.requests(kByRoom).size() == n; });
  };
  const auto first = s.h.backend.holdOnce(kByRoom, held(builders("B1", "第一家")));
  s.screen->problemHasCompletedSelectionResultsDictionary(problem("PR1", "漏水"));
  // An assertion that stops the test: if the first lookup had not arrived, the second hold could
  // be matched with the wrong request.
  ASSERT_TRUE(arrived(before + 1));
  const auto second = s.h.backend.holdOnce(kByRoom, held(builders("B2", "第二家")));
  s.screen->problemHasCompletedSelectionResultsDictionary(problem("PR2", "渗水"));
  ASSERT_TRUE(arrived(before + 2));
  // The answers come back in reverse. The second's companies are shown first, and the late answer
  // for the first problem must then be dropped, or "第一家" would replace them.
  s.h.backend.release(second);
  s.settle();
  s.h.backend.release(first);
  s.settle();
  EXPECT_EQ(s.screen->scrollView().builderLabel().text(), "第二家");
  EXPECT_EQ(s.record->repairBusinessId, "B2");
}

TEST(PLMissionToEditViewController, WithoutRoomsTheLookupAsksByStage) {
  EditScene s;
  // Both changes belong together here: without a room list there is no room id to ask with, so the
  // stage and project ids go out in its place.
  s.record->isProprietor = "1";
  s.record->roomList.reset();
  s.record->builderId = "B5";
  s.record->projectId = "P1";
  s.record->stageId = "S1";
  s.open();
  EXPECT_TRUE(s.h.backend.requests(kByRoom).empty());
  const os::Value body = s.sent(kByStage);
  EXPECT_EQ(body["builderId"], "B5");
  EXPECT_EQ(body["stageId"], "S1");
}

TEST(PLMissionToEditViewController, AConsultationOfTheDefaultCompanyGetsItsDefaultEngineer) {
  EditScene s("AP10", "010204");
  s.record->orderType = "咨询";
  // Removed so that "E9" can only come from the default lookup; the record's own "E1" would hide a
  // lookup that never ran.
  s.record->engineerNameId.reset();
  s.open();
  // The default lookup takes the place of the usual one for this type and company, so the two must
  // not both be sent.
  EXPECT_TRUE(s.h.backend.requests(kEngineers).empty());
  EXPECT_EQ(s.record->engineerNameId, "E9");
  // The name sits in the nested JSON of the info field, so this also shows that the field was
  // parsed.
  EXPECT_EQ(s.screen->scrollView().pelorEngineerLabel().text(), "默认");
}

TEST(PLMissionToEditViewController, AfterSavingItReturnsOrChecksTheIncomeChange) {
  struct Case {
    std::string grab;
    std::string newProblem;
    std::string proceeds;  // kind 7's answer, "" when it is not asked
    bool returned;
    bool incomeChange;
  };
  // The check for proceeds is sent when the mission has grab "1" and its problem was changed;
  // either alone returns directly. An answer of "true" returns as well. With "false" the income
  // screen is pushed on top of the edit screen, which gives a depth of 4 in place of 2.
  const Case cases[] = {{"1", "", "", true, false},
                        {"0", "PR2", "", true, false},
                        {"1", "PR2", "true", true, false},
                        {"1", "PR2", "false", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grab + " " + c.newProblem + " " + c.proceeds);
    EditScene s;
    s.record->isGrabSheet = c.grab;
    if (!c.proceeds.empty()) s.h.backend.reply(kProceeds, ok(c.proceeds));
    s.open();
    if (!c.newProblem.empty())
      s.screen->problemHasCompletedSelectionResultsDictionary(problem(c.newProblem, "漏水"));
    // Lets the company lookup for the new problem finish first, so that submitting does not run
    // into it.
    s.settle();
    s.submit();
    EXPECT_EQ(s.h.backend.requests(kProceeds).size(), c.proceeds.empty() ? 0u : 1u);
    // Taken before top() is asked, because depth() is what lets the push or pop finish.
    const size_t depth = s.depth();
    EXPECT_EQ(depth, c.returned ? 2u : 4u);
    auto* income = dynamic_cast<PLOrderIncomeVaryAppleforViewController*>(s.top());
    EXPECT_EQ(income != nullptr, c.incomeChange);
    if (income) {
      EXPECT_EQ(income->taskId(), "O1");
    }
  }
}

TEST(PLMissionToEditViewController, APendingApprovalIsRevokedBeforeTheIncomeChange) {
  EditScene s;
  s.record->isGrabSheet = "1";
  // Marks an approval as pending. This makes the screen ask for a confirmation, tapped below,
  // before it goes on to the income change.
  s.record->earningsApproval = "1";
  s.h.backend.reply(kRevocation, ok("{}"));
  s.open();
  s.screen->problemHasCompletedSelectionResultsDictionary(problem("PR2", "漏水"));
  s.settle();
  // The check answers after its indicator came up, as it does over a real network.
  const auto check = s.h.backend.holdOnce(kProceeds, held(ok("false")));
  s.submit();
  s.h.advance(0.05);
  s.h.backend.release(check);
  s.settle();
  s.h.advance(1);
  s.h.tap(s.h.button(PLLocalizedText("pl_home_house_information_sift_sure")));
  s.settle();
  const auto revoke = s.h.backend.requests(kRevocation);
  // Stops the test if there is not exactly one request, since front() on an empty list is
  // undefined.
  ASSERT_EQ(revoke.size(), 1u);
  // This request carries its values in the query and not in a body, so sent() would not find them.
  EXPECT_NE(revoke.front().query.find("invalid=1"), std::string::npos) << revoke.front().query;
  EXPECT_NE(revoke.front().query.find("orderId=O1"), std::string::npos);
  s.h.advance(1);
  EXPECT_NE(dynamic_cast<PLOrderIncomeVaryAppleforViewController*>(s.top()), nullptr);
}

TEST(PLMissionToEditViewController, FromTheProcessScreenItReturnsTwoScreens) {
  EditScene s;
  s.push(std::make_shared<ui::ViewController>());  // the processing screen
  s.open();
  // Read when the screen returns, so setting it after open() is early enough.
  s.screen->isProgeressComing = true;
  // Root, processing, detail and edit screen. A normal return would leave 3; this one also removes
  // the detail screen.
  ASSERT_EQ(s.depth(), 4u);
  s.submit();
  EXPECT_EQ(s.depth(), 2u);
}

TEST(PLMissionToEditViewController, AChosenCompanyFillsItsRowsAndAsksForItsBuilder) {
  struct Case {
    long row;
    std::vector<std::string> preset;
    std::string builderId, repairId;  // right after the choice
    std::string builderText, repairText;
    std::string lookupBuilderId;
    std::string answeredBuilderText;  // once the lookup answered "戊公司"
  };
  // Choosing a builder sets both rows: the ids are joined as "C1,C2", while the labels show the
  // first name. Choosing a repair company takes just "C1" and leaves the builder "B1,B3" alone.
  // The lookup's answer then replaces the repair company in both cases, but the builder's label
  // only after a builder was chosen.
  const Case cases[] = {
      {PLMissionToEditScrollView::kBuilderCompany,
       {"B1", "B3"},
       "C1,C2",
       "C1,C2",
       "丙公司",
       "丙公司",
       "C1,C2",
       "戊公司"},
      {PLMissionToEditScrollView::kRepairCompany,
       {"M1"},
       "B1,B3",
       "C1",
       "甲公司",
       "丙公司",
       "C1",
       "甲公司"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EditScene s;
    s.record->builderId = "B1,B3";
    s.record->builderName = "甲公司";
    s.record->repairBusinessId = "M1";
    s.record->repairBusinessName = "乙公司";
    s.record->workerId = "W1";
    s.record->workerName = "工人";
    s.open();
    s.tapRow(c.row);
    auto* chooser = dynamic_cast<PLSelectionWithNetViewController*>(s.top());
    ASSERT_NE(chooser, nullptr);
    // The stored "B1,B3" is split at its comma, so both companies come up as selected.
    EXPECT_EQ(chooser->selectedArray(), c.preset);
    EXPECT_FALSE(chooser->muiltpleSelectAble());
    EXPECT_EQ(
        chooser->placeHolder(),
        PLLocalizedText("pl_mission_detail_edit_toChangeCompanyRepairingPeobelmsViewController_"
                        "navigationSearchBarPlaceHolder"));

    // Held before the choice is handed back, because the choice itself sends the lookup. That
    // leaves time to look at the form between the choice and the answer.
    const auto lookup = s.h.backend.holdOnce(kByRoom, held(builders("S1", "戊公司")));
    // Two companies are handed back although the chooser allows one, which shows how each row
    // treats a longer list.
    chooser->handBack({company("C1", "丙公司"), company("C2", "丁公司")});
    s.h.pump();
    EXPECT_EQ(s.depth(), 3u);
    auto& form = s.screen->scrollView();
    EXPECT_EQ(s.record->builderId, c.builderId);
    EXPECT_EQ(s.record->repairBusinessId, c.repairId);
    EXPECT_EQ(form.builderLabel().text(), c.builderText);
    EXPECT_EQ(form.repairCompanyLabel().text(), c.repairText);
    // The worker belonged to the company just replaced, so id and name must both go, whichever row
    // was chosen.
    EXPECT_FALSE(s.record->workerId.has_value());
    EXPECT_FALSE(s.record->workerName.has_value());

    s.h.backend.release(lookup);
    s.settle();
    EXPECT_EQ(s.sent(kByRoom)["builderId"], c.lookupBuilderId);
    EXPECT_EQ(form.builderLabel().text(), c.answeredBuilderText);
    EXPECT_EQ(form.repairCompanyLabel().text(), "戊公司");
    EXPECT_EQ(s.record->repairBusinessId, "S1");
  }
}

TEST(PLMissionToEditViewController, TheKeptPartyChooserIsReused) {
  EditScene s;
  // Compared by address at the end: the screen has to push this very object and not build a second
  // chooser of the same kind.
  auto kept = std::make_shared<PLSelectionWithNetViewController>();
  PLSingleton::shareInstance().setCompanyVC(kept);
  s.open();
  s.tapRow(PLMissionToEditScrollView::kRepairCompany);
  EXPECT_EQ(s.top(), kept.get());
}

TEST(PLMissionToEditViewController, APickedTimeShowsAndGoesOutInMilliseconds) {
  struct Case {
    long row;
    ui::Label& (PLMissionToEditScrollView::*label)() const;
    const char* field;
  };
  // The picker works in whole minutes: the five seconds are dropped, and 1709600820 times 1000
  // gives the stamp below.
  constexpr double kMarch5At0907 = 1709600825.0;  // 2024-03-05 09:07:05 in Shanghai
  constexpr std::int64_t kStamp = 1709600820000;  // 2024-03-05 09:07
  const Case cases[] = {{PLMissionToEditScrollView::kReplyDeadline,
                         &PLMissionToEditScrollView::builderEngineerLabel, "replyDeadline"},
                        {PLMissionToEditScrollView::kConvenientTime,
                         &PLMissionToEditScrollView::workerContentLabel, "convenientManageTime"},
                        {PLMissionToEditScrollView::kHandlingTime,
                         &PLMissionToEditScrollView::taskProcessingTime, "orderHandleTime"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EditScene s;
    // Set before the screen opens, so that the picker starts at this moment and confirming it
    // without scrolling gives a known time.
    os::Clock::setVirtualNow(kMarch5At0907);
    s.open();
    s.tapRow(c.row);
    auto* picker = s.h.find<PLSelectTimeDatePickerView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleNameLab().text(), "选择时间");
    EXPECT_EQ(picker->pickerViewMode(), 1);
    s.h.tap(&picker->chooseButton());
    s.h.advance(0.5);
    const ui::Label& label = (s.screen->scrollView().*c.label)();
    EXPECT_EQ(label.text(), "2024-03-05 09:07");
    // The colour is checked with the text, as a chosen time has to look different from the request
    // to choose one.
    EXPECT_EQ(label.textColor(), PLColorFromHex(PLGray666Hex));
    s.submit();
    EXPECT_EQ(s.sent(kUpdate)[c.field], kStamp);
  }
}

TEST(PLMissionToEditViewController, BackFromAnAskedCompletionReturnsToTheRoot) {
  // The flag decides how far back it goes: from a depth of 3 to the root alone, or by one screen
  // to a depth of 2. Nothing is submitted here; popWhereFrom is called directly.
  for (bool robot : {true, false}) {
    EditScene s;
    s.open();
    s.screen->isRobotSource = robot;
    s.screen->popWhereFrom();
    EXPECT_EQ(s.depth(), robot ? 1u : 2u);
  }
}

}  // namespace
