// The process screen's dispatch page as a person uses it against the fake back-end: the party
// choices and the repair party's engineers (a superseded answer dropped), the set-up lists, the
// engineer and worker choosers, the builder-worker assignment and the letter mode.
#include <gtest/gtest.h>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/process/PLMissionProcessSelectWorkersViewController.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "tests/missions/process/ProcessScreenScene.h"
#include "tests/support/platform/Quiet.h"

namespace {

using Page = PLMissionProcessScrollView::Page;
using Form = PLMissionProcessSenderOrderView;
using Chooser = PLMissionEnginnerSelectionViewController;

constexpr const char* kByStage = process_paths::kRepairEngineers;
constexpr const char* kByRoom = process_paths::kRoomEngineers;
constexpr const char* kFlow = process_paths::kAcceptance;
constexpr const char* kTeam = process_paths::kSiteWorkers;
constexpr const char* kAssign = "pc/cs/order/app/assignBuilderEngineer";
constexpr const char* kLetter = "app/fee/maintenanceNotification/getBaseMes";
constexpr const char* kBuilders = "yqxbase/base/builder/selectByTime";

// Builds a successful answer in the shape of the repair party's list, with the rows under the key
// "engineer".
std::string engineers(const std::string& rows) {
  return processOk(R"({"engineer":)" + rows + "}");
}

// Opens the process screen on its dispatch page with replies ready for the lists it loads. A test
// changes info and the replies first and then calls open(), since the lists are requested while
// the screen opens.
struct DispatchScene : ProcessScreenScene {
  // The defaults suit the engineer cases; the tests of builders' workers pass "AP02" and true
  // instead.
  explicit DispatchScene(const std::string& permission = "AP10", bool fee = false)
      : ProcessScreenScene(permission, "0101", fee) {
    // An owner's mission without rooms: its repair party's engineers are listed by stage.
    info["isProprietor"] = "1";
    info["roomList"] = os::Value::array();
    h.backend.reply(kByStage, engineers(R"([{"engineerId":"E1","engineerName":"赵工"},
                                            {"engineerId":"E2","engineerName":"钱工"}])"));
    h.backend.reply(kTeam, processOk(R"([{"engineerId":"W1","engineerName":"施工甲"}])"));
    h.backend.reply(kBuilders,
                    processOk(R"([{"id":"C1","name":"甲建设","updateTime":"1700000000000"},
                                             {"id":"C2","name":"乙建设"}])"));
    h.backend.reply(kAssign, processOk("{}"));
  }

  // The page is held weakly and dereferenced without a check, so this works only while the screen
  // is open.
  Form& sender() { return *pages().senderOrderView().lock(); }
  PLMissionProcessRequestModel& repair() { return *sender().repairModel(); }
  void showDispatch() {
    pages().showPage(Page::SenderOrderPage);
    h.pump();
    // The form opens on its letter panel; its visible switch brings the party panel forward.
    for (const auto& button : sender().panelSwitches())
      if (button->tag() == 0 && h.isVisible(button.get())) h.tap(button.get());
    h.pump();
  }
  // Scrolls the view's panel so that the view is on screen, as a person would.
  void show(ui::View& view) {
    h.pump();
    // The form has two scrolling panels. The one that contains the view is moved, and a view
    // outside the letter panel is taken to be on the party panel.
    auto& panel = view.isDescendantOf(&sender().letterPanel()) ? sender().letterPanel()
                                                               : sender().partyPanel();
    const ui::Rect r = view.convertRectTo(view.bounds(), &panel);
    // The offset is kept within the scrollable range. With a content height of 900 and a visible
    // height of 600 the most is 300, so a view at 500 gives 480 and is held at 300, while one at
    // 10 gives -10 and is held at 0. Content shorter than the panel gives a range of 0.
    const double most = std::max(0.0, panel.contentSize().height - panel.bounds().height());
    panel.setContentOffset({0, std::clamp(r.y() - 20, 0.0, most)});
    h.pump();
  }
  // Taps the party label and picks the named party on the party selection, once its list shows
  // it (a list shown again may first show stored rows in another order).
  void chooseParty(ui::Label& label, const std::string& name) {
    show(label);
    h.tap(&label);
    h.pump();
    auto* selection = dynamic_cast<PLSelectionWithNetViewController*>(top());
    ASSERT_NE(selection, nullptr);
    // Looks the name up again on each call instead of keeping an index, because the rows may
    // change places between the wait and the tap. It returns -1 as long as the name is not listed.
    auto rowOf = [&]() -> int64_t {
      const auto& rows = selection->tableView()->rightArray();
      for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->builderName == name) return static_cast<int64_t>(i);
      return -1;
    };
    ASSERT_TRUE(waitFor([&] { return rowOf() >= 0; }));
    // Every load of the list has ended (a later one could still reorder the rows under the tap);
    // the answers a test holds back may stay out.
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    // The row is looked up only now, after the list has become quiet.
    h.tapRow(&selection->tableView()->tableView(), ui::IndexPath::forRow(rowOf(), 0));
    h.advance(0.5);
  }
  // Expects an engineer chooser on top and picks a row counted from 0. The time added afterwards
  // lets the screen return before the test goes on.
  void pickEngineer(int64_t row) {
    auto* chooser = dynamic_cast<Chooser*>(top());
    ASSERT_NE(chooser, nullptr);
    h.tapRow(chooser->tableView().get(), ui::IndexPath::forRow(row, 0));
    h.advance(0.5);
  }
  std::vector<std::string> engineerIds() {
    // A row without an id counts as "", so the number of rows stays visible in a comparison.
    std::vector<std::string> out;
    for (const auto& row : screen->sendEngineerDataArray())
      out.push_back(row->engineerId.value_or(""));
    return out;
  }
};

}  // namespace

// Both labels open the same party selection but reach differently far. The responsible party sets
// the builder and the repair party together; the repair party alone leaves the builder at BU1 with
// its old name.
TEST(PLMissionProcessDispatchPage, APartyChoiceSetsTheRepairPartyAndReloadsItsEngineers) {
  struct Case {
    const char* name;
    bool responsible;
    const char* builderShown;
  };
  const Case cases[] = {
      {"responsible party", true, "甲建设"},
      {"repair party", false, "好建公司"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DispatchScene s;
    s.info["builderName"] = "好建公司";
    s.open();
    s.showDispatch();
    // Opening the screen has already asked for engineers, so the choice is measured against the
    // count before it.
    const size_t before = s.sent(kByStage);
    s.chooseParty(c.responsible ? s.sender().builderName_r() : s.sender().repairName_r(), "甲建设");
    s.settle();

    EXPECT_EQ(s.top(), s.screen.get());
    EXPECT_EQ(s.sent(kByStage), before + 1);
    // The new request must already carry the chosen party, not the one the mission came with.
    EXPECT_EQ(s.lastBody(kByStage).value("builderId", ""), "C1");
    EXPECT_EQ(s.repair().maintenancePartyId, "C1");
    EXPECT_EQ(s.repair().maintenanceName, "甲建设");
    EXPECT_EQ(s.repair().builderId, c.responsible ? "C1" : "BU1");
    EXPECT_EQ(s.sender().repairName_r().text(), "甲建设");
    EXPECT_EQ(s.sender().builderName_r().text(), c.builderShown);
    EXPECT_EQ(s.engineerIds(), (std::vector<std::string>{"E1", "E2"}));
    EXPECT_FALSE(s.loadingShown());
  }
}

// Two choices overlap: the first one's answer is held back, the second one is answered at once,
// and then the first answer arrives late. The list, the party and the label must still belong to
// the second choice.
TEST(PLMissionProcessDispatchPage, OnlyTheLastPartyChoicesEngineersShowWhateverAnswersLast) {
  DispatchScene s;
  s.open();
  s.showDispatch();
  // Prepared before the choice, so that this choice's request is the one held. Its single row
  // "OLD" would be easy to recognise in the list.
  const auto first = s.h.backend.holdOnce(
      kByStage, processReply(engineers(R"([{"engineerId":"OLD","engineerName":"旧人"}])")));
  const size_t asked = s.h.backend.requests(kByStage).size();
  s.chooseParty(s.sender().repairName_r(), "甲建设");
  // The hold takes whichever request arrives first: this one must, before the next is sent.
  ASSERT_TRUE(s.waitFor([&] { return s.h.backend.requests(kByStage).size() > asked; }));
  // The loading indicator gives way after a minute without an answer; the person chooses again.
  s.h.advance(62);
  ASSERT_FALSE(s.loadingShown());
  // Replaces the reply for the requests that follow; the held answer keeps its own content.
  s.h.backend.reply(kByStage, engineers(R"([{"engineerId":"E5","engineerName":"孙工"},
                                           {"engineerId":"E6","engineerName":"李工"}])"));
  s.chooseParty(s.sender().repairName_r(), "乙建设");
  ASSERT_TRUE(s.waitFor([&] { return s.engineerIds().size() == 2; }));
  // Released only after E5 and E6 are in place, which makes the outdated answer the last to
  // arrive.
  s.h.backend.release(first);
  s.settle();
  s.h.advance(0.5);

  EXPECT_EQ(s.engineerIds(), (std::vector<std::string>{"E5", "E6"}));
  EXPECT_EQ(s.repair().maintenancePartyId, "C2");
  // With two engineers none is filled in, so the label asks for a choice. The late answer held one
  // engineer, and accepting it could have filled the label too.
  EXPECT_EQ(s.sender().repairWokers_r().text(), "请选择");
  EXPECT_FALSE(s.loadingShown());
}

// A list of exactly one engineer may be taken without asking, but only if the mission names none.
// Otherwise the record keeps "E0" even though it is not in the list.
TEST(PLMissionProcessDispatchPage, ASingleEngineerIsPrefilledOnlyWhenTheMissionHadNone) {
  struct Case {
    const char* name;
    const char* missionEngineer;
    const char* id;
    const char* shown;
  };
  const Case cases[] = {
      {"mission without engineer", "", "E1", "赵工"},
      // The mission's own engineer stays, though the label asks for a choice.
      {"mission with engineer", "E0", "E0", "请选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DispatchScene s;
    s.info["builderEngineerId"] = c.missionEngineer;
    // Replaces the scene's two engineers before open(), as the prefill happens with the first
    // load.
    s.h.backend.reply(kByStage, engineers(R"([{"engineerId":"E1","engineerName":"赵工"}])"));
    s.open();
    EXPECT_EQ(s.repair().builderEngineerId, c.id);
    EXPECT_EQ(s.sender().repairWokers_r().text(), c.shown);
  }
}

// Checks which lists are requested on opening. An owner's mission asks by stage, and only with a
// repair party; the other mission asks by its first room. The property engineers and the repair
// workers are requested in all three cases.
TEST(PLMissionProcessDispatchPage, SetUpListsFollowTheMission) {
  struct Case {
    const char* name;
    const char* proprietor;
    const char* repairParty;
    os::Value rooms;
    size_t byStage;
    size_t byRoom;
  };
  const Case cases[] = {
      {"an owner's mission with a repair party", "1", "RB1", os::Value::array(), 1, 0},
      {"an owner's mission without a repair party", "1", "", os::Value::array(), 0, 0},
      {"another mission, by its first room", "2", "RB1",
       os::Value::parse(R"([{"roomId":"R1","roomName":"1-101"}])"), 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DispatchScene s;
    s.info["isProprietor"] = c.proprietor;
    s.info["repairBusinessId"] = c.repairParty;
    s.info["roomList"] = c.rooms;
    s.info["posProductionId"] = "PP1";
    // Offers two engineers, one of them A1, the signed-in user, so exactly one row must remain.
    s.h.backend.reply(kFlow, processOk(R"({"engineers":[{"engineer":"E1","name":"赵工"},
                                                        {"engineer":"A1","name":"我"}]})"));
    s.open();
    // The scene is opened once per case, so these are total counts and include requests that must
    // not be sent at all.
    EXPECT_EQ(s.sent(kByStage), c.byStage);
    EXPECT_EQ(s.sent(kByRoom), c.byRoom);
    // Without a request by room there is no body to read.
    if (c.byRoom) {
      const auto byRoom = s.lastBody(kByRoom);
      EXPECT_EQ(byRoom.value("roomId", ""), "R1");
      EXPECT_EQ(byRoom.value("posProductionId", ""), "PP1");
      EXPECT_EQ(byRoom.value("builderId", ""), "RB1");
    }
    // The property engineers never list the signed-in user.
    ASSERT_EQ(s.screen->sendHouseEngineerDataArray().size(), 1u);
    EXPECT_EQ(s.screen->sendHouseEngineerDataArray()[0]->pelorEngineerId, "E1");
    const auto flow = s.lastBody(kFlow);
    EXPECT_EQ(flow.value("taskStatus", ""), "RZ20");
    EXPECT_EQ(flow.value("taskType", ""), "RL13");
    const auto team = s.lastBody(kTeam);
    EXPECT_EQ(team.value("workGroup", ""), "TEAM07");
    // The workers' request is sent without a repair party too, and its builderId is then empty.
    EXPECT_EQ(team.value("builderId", ""), c.repairParty);
    ASSERT_EQ(s.screen->sendWorkerEngineerDataArray().size(), 1u);
  }
}

// Choosing on the letter panel sets repairEngineerId, a different field from the builderEngineerId
// that the repair party's chooser sets.
TEST(PLMissionProcessDispatchPage, ThePropertyEngineerChooserFillsTheRepairEngineer) {
  DispatchScene s;
  s.h.backend.reply(kFlow, processOk(R"({"engineers":[{"engineer":"E1","name":"赵工"}]})"));
  s.open();
  // The property engineer is chosen on the letter panel, where the form opens.
  s.pages().showPage(Page::SenderOrderPage);
  s.show(s.sender().builderOrgButton());
  s.h.tap(&s.sender().builderOrgButton());
  s.h.pump();
  ASSERT_NE(dynamic_cast<Chooser*>(s.top()), nullptr);
  // The chooser class is shared: type 1 lists the property engineers, type 2 the repair party's
  // engineers.
  EXPECT_EQ(dynamic_cast<Chooser*>(s.top())->type, 1);
  s.pickEngineer(0);
  EXPECT_EQ(s.repair().repairEngineerId, "E1");
  EXPECT_EQ(s.sender().builderOrg().text(), "赵工");
}

// The same button leads to two screens. In the builder's scene it opens the worker selection,
// otherwise the engineer chooser, which needs a repair party first.
TEST(PLMissionProcessDispatchPage, ActionOneOpensTheWorkerSelectionForBuildersElseTheEngineers) {
  {
    SCOPED_TRACE("builder");
    DispatchScene s("AP02", true);
    s.info["companyId"] = "CO1";
    s.info["posProductionId"] = "PP1";
    s.open();
    s.showDispatch();
    // Set before the tap, because the worker selection takes the present choice along and must
    // open with "12" marked.
    s.repair().workId = "12";
    s.show(s.sender().repairWokersButton());
    s.h.tap(&s.sender().repairWokersButton());
    s.h.advance(0.5);
    auto* workers = dynamic_cast<PLMissionProcessSelectWorkersViewController*>(s.top());
    ASSERT_NE(workers, nullptr);
    EXPECT_EQ(workers->selectArray, "12");
    EXPECT_EQ(workers->repairID, "RB1");
    EXPECT_EQ(workers->stageId, "S1");
    EXPECT_EQ(workers->stageName, "一期");
    EXPECT_EQ(workers->companyId, "CO1");
    EXPECT_EQ(workers->posProductionIds, "PP1");
    // A fatal check, since calling an empty block would throw.
    ASSERT_TRUE(workers->selectBlock);
    // Calls the block directly in place of using the worker screen. The names come first and go to
    // the label; the ids come second and replace workId as one comma-separated text.
    workers->selectBlock("甲,丙", "12,15");
    EXPECT_EQ(s.repair().workId, "12,15");
    EXPECT_EQ(s.sender().repairWokers_r().text(), "甲,丙");
  }
  struct Case {
    const char* name;
    const char* repairParty;
    const char* toast;
  };
  const Case cases[] = {
      {"with a repair party", "RB1", ""},
      {"without a repair party", "", "请先选择维修方"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DispatchScene s;
    s.info["repairBusinessId"] = c.repairParty;
    s.open();
    s.showDispatch();
    s.show(s.sender().repairWokersButton());
    s.h.tap(&s.sender().repairWokersButton());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.toast);
    auto* chooser = dynamic_cast<Chooser*>(s.top());
    // An empty toast text stands for a case in which the chooser opens: its first character is the
    // terminating zero and counts as false.
    if (*c.toast) {
      EXPECT_EQ(chooser, nullptr);
      continue;
    }
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->type, 2);
    // Row 1 is the second engineer, so the result differs from simply taking the first of the
    // list.
    s.pickEngineer(1);
    EXPECT_EQ(s.repair().builderEngineerId, "E2");
    EXPECT_EQ(s.repair().builderEngineerName, "钱工");
    EXPECT_EQ(s.sender().repairWokers_r().text(), "钱工");
  }
}

// Follows one assignment from the chosen worker through the missing price and the cancelled
// question to the request. Each step before the confirmation must leave the back-end unasked.
TEST(PLMissionProcessDispatchPage, AChosenBuilderWorkerTurnsSaveIntoTheAssignment) {
  DispatchScene s("AP02", true);
  s.open();
  s.showDispatch();
  auto assign = s.screen->assignView();
  ASSERT_NE(assign, nullptr);
  s.show(assign->engineerView());
  s.h.tap(&assign->engineerView());
  s.h.pump();
  s.pickEngineer(0);
  EXPECT_EQ(assign->builderWorkId(), "W1");
  EXPECT_EQ(assign->engineerLabel().text(), "施工甲");
  EXPECT_TRUE(s.sender().btnSave().isEnabled());
  // The button stays the same and only its tag tells a tap what to do, so choosing a worker must
  // change the tag as well as enable the button.
  EXPECT_EQ(s.sender().btnSave().tag(), Form::kAssignWorkersTag);

  // Without a price nothing is asked or sent.
  s.show(s.sender().btnSave());
  // The price is checked before the question is put, so the toast comes without an alert.
  EXPECT_EQ(s.tapForToast(&s.sender().btnSave()), "请填写派工价格");
  EXPECT_FALSE(s.h.alertTitle());

  s.show(assign->prideTF());
  s.h.type(&assign->prideTF(), "120");
  s.h.endEditing();
  s.show(s.sender().btnSave());
  s.h.tap(&s.sender().btnSave());
  s.h.pump();
  EXPECT_EQ(s.h.alertTitle(), "注意");
  EXPECT_EQ(s.h.alertMessage(), "派工后无法重新派单,请确认派工信息是否无误");
  EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "确定"}));
  s.h.tapAlert("取消");
  s.settle();
  // Cancelling sends nothing and stays on the screen with the worker and price kept, which is why
  // the next tap can go straight to the question again.
  EXPECT_EQ(s.sent(kAssign), 0u);
  EXPECT_EQ(s.top(), s.screen.get());

  s.h.tap(&s.sender().btnSave());
  s.h.pump();
  s.h.tapAlert("确定");
  // The toast marks the end of the request; counting sooner could miss it.
  ASSERT_TRUE(s.waitFor([&] { return s.h.toast() == "提交成功"; }));
  s.settle();
  ASSERT_EQ(s.sent(kAssign), 1u);
  const auto body = s.lastBody(kAssign);
  EXPECT_EQ(body.value("orderId", ""), "1001");
  EXPECT_EQ(body.value("builderWorkId", ""), "W1");
  // The price travels as the text that was typed, not as a number.
  EXPECT_EQ(body.value("builderRepairPrice", ""), "120");
  // One assignment gives one change notice and one list event of type "sendOrder"; a repeated
  // notice would fail here.
  EXPECT_EQ(s.changed, 1);
  ASSERT_EQ(s.listChanges.size(), 1u);
  EXPECT_EQ(s.listChanges[0], (os::Value{{"type", "sendOrder"}}));
  s.h.advance(1);
  // The screen leaves only after the toast has had its time, so the clock is moved on by a second
  // before looking.
  EXPECT_NE(s.top(), s.screen.get());
}

// Opens the screen for a letter whose first request fails. The pages stay hidden behind the
// no-content view, and a tap on that view repeats the letter's request alone.
TEST(PLMissionProcessDispatchPage, ALetterKeepsThePagesHiddenUntilItLoadsAndARetryLoadsOnlyIt) {
  DispatchScene s;
  s.onlySendOrder = true;
  s.h.backend.reply(kLetter, processFailed("网络异常"));
  // Builds the screen step by step here, with a plain controller below it, so that onlySendOrder
  // and letterCode are set before it is pushed and starts loading.
  s.push(std::make_shared<ui::ViewController>());
  s.screen = std::dynamic_pointer_cast<PLMissionProcessViewController>(
      ui::Storyboard::storyboardWithName("MissonProcess")
          ->instantiateViewControllerWithIdentifier("PLMissionProcessViewController"));
  s.screen->onlySendOrder = true;
  s.screen->letterCode = "MN-7";
  s.push(s.screen);
  s.h.advance(0.05);
  ASSERT_TRUE(s.waitFor([&] { return s.h.toast() == "网络异常"; }));
  s.settle();
  EXPECT_TRUE(s.pages().isHidden());
  EXPECT_FALSE(s.screen->hiddenNoContentView());
  EXPECT_FALSE(s.loadingShown());
  // Taken after the screen has become quiet. It holds the requests of the opening, against which
  // the retry is measured.
  const auto before = s.paths();
  EXPECT_EQ(s.sent(kLetter), 1u);
  EXPECT_NE(s.h.backend.lastRequest(kLetter)->query.find("mnCode=MN-7"), std::string::npos);

  // The reply must be exchanged before the tap, or the retry would fail like the first request.
  s.h.backend.reply(kLetter, processOk(R"({"mnCode":"MN-7","projectCorporation":"甲物业"})"));
  s.h.tap(s.screen->noContentView());
  s.settle();
  s.h.advance(0.5);
  EXPECT_EQ(s.sent(kLetter), 2u);
  // The letter's count went from 1 to 2 and the total grew by one, so the retry repeated none of
  // the other requests.
  EXPECT_EQ(s.paths().size(), before.size() + 1);
  EXPECT_FALSE(s.pages().isHidden());
  EXPECT_TRUE(s.screen->hiddenNoContentView());
  ASSERT_NE(s.sender().builderModel(), nullptr);
  // The answer has no isMnOpen, so the "1" has to come from the screen itself, beside the values
  // read from the answer.
  EXPECT_EQ(s.sender().builderModel()->isMnOpen, "1");
  EXPECT_EQ(s.sender().builderModel()->projectCorporation, "甲物业");
}
