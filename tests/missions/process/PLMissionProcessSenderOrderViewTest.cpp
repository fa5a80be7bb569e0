// The dispatch page as builders, foremen and engineers use it, hosted on a plain screen: the fee
// field's keyboard rule, when save and next are enabled, the cost type of foremen, the action
// codes, and the dispatch submission reported to a recording host.
#include "missions/process/PLMissionProcessSenderOrderView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "tests/support/ui/MarkedButton.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Form = PLMissionProcessSenderOrderView;
constexpr const char* kAssignPath = "cs/task/csOrderAssignmentAdd";

// Records what the submission asks of the process screen.
struct RecordingHost : PLMissionProcessSendOrderHost {
  // The host's methods all write to one list of texts, so a test can compare the order of calls
  // across different methods, such as a toast before a pop.
  void showSendOrderLoading(const std::string& text) override {
    calls.push_back("loading " + text);
  }
  void hideSendOrderLoading() override { calls.push_back("hide"); }
  void showSendOrderToast(const std::string& text) override { calls.push_back("toast " + text); }
  void postSendOrderNotification(const std::string& name, const os::Value& object) override {
    // The object is written as JSON after the name, so a notification without one ends in " null".
    calls.push_back("post " + name + " " + os::toJSON(object));
  }
  void popSendOrderScreen() override { calls.push_back("pop"); }
  std::vector<std::string> calls;
};

// The default AP01 is neither a builder nor a foreman, so the save button needs no workers and the
// dispatch no cost type unless a test asks for another permission.
struct User {
  std::string permission = "AP01";
  bool fee = false;
};

// Has what save needs, and its ids E1, B1 and M1 equal those of mission("E1", "B1", "M1"), which
// makes that pair a repeated dispatch. A new object comes with each call, so a test may change its
// own freely.
std::shared_ptr<PLMissionProcessRequestModel> fullBody() {
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = "O1";
  body->builderId = "B1";
  body->builderName = "甲公司";
  body->maintenancePartyId = "M1";
  body->maintenanceName = "乙公司";
  body->builderEngineerId = "E1";
  body->builderEngineerName = "张工";
  body->workId = "W1";
  return body;
}

// Complete enough for next to be enabled, so a test can remove one part and see that part's
// effect. It sets neither the predicted fee nor the stage name.
std::shared_ptr<PLMissionPNewLetterRequestModel> fullLetter() {
  auto letter = PLMissionPNewLetterRequestModel::model();
  letter->builderId = 7;
  letter->stageId = 8;
  letter->projectId = 9;
  letter->pelorPartner = "王经理";
  letter->limitTimeStr = "2026-12-20";
  letter->maintenanceContent = "更换水管";
  letter->projectCorporation = "尽快";
  letter->taskId = "T1";
  letter->companyId = "C1";
  letter->acceptTimeStr = "2026-12-15 10:00:00";
  letter->taskCode = "RW001";
  return letter;
}

struct SenderScene : WidgetScene {
  explicit SenderScene(const User& user = {},
                       std::shared_ptr<PLMissionProcessRequestModel> b = fullBody(),
                       std::string tag = "", bool partyFirst = true,
                       std::shared_ptr<PLMissionPNewLetterRequestModel> l = fullLetter())
      : body(std::move(b)), letter(std::move(l)) {
    // The user is saved before the form is configured, because the cost type block and the save
    // rule depend on the permission. The singleton is shared by the whole process, so a scene must
    // overwrite the user of the one before it.
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"}, {"permission", user.permission}, {"isSupportFee", user.fee}});
    (void)PLSingleton::shareInstance().user();  // waits for the record's write
    // The width of 375 is the number the liaison row is later measured against.
    form->setFrame({0, 0, 375, 700});
    show(form);
    // Given before the page is set up. "1" preselects the second cost type for a foreman; an empty
    // tag leaves none chosen.
    form->setBtnSelectTag(std::move(tag));
    // The text decides which panel is in front: 责任方 brings up the party panel and 维修函 the letter
    // panel.
    form->setBasicUI(partyFirst ? "责任方" : "维修函");
    // The scene keeps the same two objects that it gives to the form, so tests read body and
    // letter afterwards to see what the form wrote into them.
    form->setRepairModel(body);
    form->setBuilderModel(letter);
    form->setDidSaveOrNext([this](std::int64_t action) { actions.push_back(action); });
    form->setLetterNext(
        [this](std::shared_ptr<PLMissionPNewLetterRequestModel> l) { nexts.push_back(l); });
    h.pump();
  }

  // Runs the submission for the mission and waits for the request's outcome when one is sent.
  void submit(const PLMissionDetailInfoModel& mission) {
    // For submissions that pass the form's checks. The loading text must be the one call recorded
    // when sendOrderSubmit returns, then the wait ends with the next call. A failed ASSERT here
    // leaves this helper but not the calling test.
    form->sendOrderSubmit(handle, mission, host);
    ASSERT_EQ(host->calls.size(), 1u);
    ASSERT_EQ(host->calls[0], "loading 提交中...");
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return host->calls.size() > 1; }));
  }

  std::shared_ptr<PLMissionProcessRequestModel> body;
  std::shared_ptr<PLMissionPNewLetterRequestModel> letter;
  std::shared_ptr<Form> form = std::make_shared<Form>();
  std::shared_ptr<PLMissionProcessHandle> handle = std::make_shared<PLMissionProcessHandle>();
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::vector<std::int64_t> actions;
  std::vector<std::shared_ptr<PLMissionPNewLetterRequestModel>> nexts;
};

std::shared_ptr<PLMissionDetailInfoModel> mission(std::optional<std::string> engineer,
                                                  std::optional<std::string> builder,
                                                  std::optional<std::string> party) {
  // An argument of nullopt leaves the field absent. The third one, repairBusinessId, is the
  // counterpart of the body's maintenancePartyId when a dispatch is compared with the mission.
  auto m = PLMissionDetailInfoModel::model();
  m->builderEngineerId = std::move(engineer);
  m->builderId = std::move(builder);
  m->repairBusinessId = std::move(party);
  return m;
}

}  // namespace

TEST(PLMissionProcessSenderOrderView, TheFeeFieldTakesAnAmountWithTwoPlaces) {
  struct Case {
    const char* what;
    const char* before;
    std::optional<size_t> caret;  // none: at the end
    const char* input;
    bool paste;
    const char* after;
    const char* toast;
  };
  // The limit of two places counts for input after the point: 5 at the end of 12.34 is refused,
  // but at caret 0 it gives 512.34. A lone point becomes "0.". Of a paste, just the first
  // character is checked, so "7a" goes in whole while "a7" is refused whole.
  const Case cases[] = {
      {"a point into an empty field", "", std::nullopt, ".", false, "0.", ""},
      {"a second point", "0.", std::nullopt, ".", false, "0.", "亲，您已经输入过小数点了"},
      {"a third place", "12.34", std::nullopt, "5", false, "12.34", "亲，您最多输入两位小数"},
      {"a digit before the point", "12.34", 0, "5", false, "512.34", ""},
      {"a second place", "12.3", std::nullopt, "4", false, "12.34", ""},
      {"a paste beginning with a letter", "", std::nullopt, "a7", true, "",
       "亲，您输入的格式不正确"},
      {"only the first character is judged", "", std::nullopt, "7a", true, "7a", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The false puts the letter panel in front, so that the fee field can take the input.
    SenderScene s({}, fullBody(), "", false);
    auto& fee = s.form->costFeild();
    fee.setText(c.before);
    // The caret is counted in UTF-16 units, so with no caret given "12.34" puts it at 5, behind
    // the last digit.
    s.h.placeCaret(&fee, c.caret.value_or(os::utf16Length(c.before)));
    if (c.paste)
      s.h.paste(&fee, c.input);
    else
      s.h.type(&fee, c.input);
    EXPECT_EQ(fee.text(), c.after);
    // An empty string stands for no toast, so an accepted input must also stay silent.
    EXPECT_EQ(s.h.toast(), c.toast);
  }
}

TEST(PLMissionProcessSenderOrderView, SaveNeedsBothPartiesTheOrderAndForBuildersTheWorkers) {
  struct Case {
    const char* what;
    const char* permission;
    std::optional<std::string> party, builder, workers, order;
    bool enabled;
  };
  // Workers are required for AP07 and AP02 but not for AP01. Besides an absent or empty value, "0"
  // and the text "(null)" also count as no id. The rows change a full body in one place, except
  // where the role excuses the lack of workers.
  const Case cases[] = {
      {"a builder with workers", "AP07", "M1", "B1", "W1", "O1", true},
      {"a builder without workers", "AP07", "M1", "B1", "", "O1", false},
      {"a fee builder without workers", "AP02", "M1", "B1", std::nullopt, "O1", false},
      {"neither role, no workers", "AP01", "M1", "B1", std::nullopt, "O1", true},
      {"worker id 0 counts as none", "AP07", "M1", "B1", "0", "O1", false},
      {"repair party 0", "AP01", "0", "B1", "W1", "O1", false},
      {"no responsible party", "AP01", "M1", std::nullopt, "W1", "O1", false},
      {"responsible party (null)", "AP01", "M1", "(null)", "W1", "O1", false},
      {"no order", "AP01", "M1", "B1", "W1", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto body = fullBody();
    body->maintenancePartyId = c.party;
    body->builderId = c.builder;
    body->workId = c.workers;
    body->orderId = c.order;
    // The body is changed before the scene is built, because the form gets its model in the
    // constructor. Just the permission is given, so fee stays false even for the fee builder.
    SenderScene s({c.permission}, body);
    EXPECT_EQ(s.form->btnSave().isEnabled(), c.enabled);
  }
}

TEST(PLMissionProcessSenderOrderView, NextNeedsEveryPartOfTheLetter) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(PLMissionPNewLetterRequestModel&);
    bool enabled;
  };
  // Parts are removed in different ways, by reset(), by "" and by "0" for the task id, and each
  // must disable the button just the same.
  const Case cases[] = {
      {"complete", [](PLMissionPNewLetterRequestModel&) {}, true},
      {"no acceptance time", [](PLMissionPNewLetterRequestModel& l) { l.acceptTimeStr.reset(); },
       false},
      {"no task code", [](PLMissionPNewLetterRequestModel& l) { l.taskCode = ""; }, false},
      {"no builder", [](PLMissionPNewLetterRequestModel& l) { l.builderId.reset(); }, false},
      {"task id 0", [](PLMissionPNewLetterRequestModel& l) { l.taskId = "0"; }, false},
      {"no time limit", [](PLMissionPNewLetterRequestModel& l) { l.limitTimeStr.reset(); }, false},
      {"no liaison", [](PLMissionPNewLetterRequestModel& l) { l.pelorPartner.reset(); }, false},
      {"no note", [](PLMissionPNewLetterRequestModel& l) { l.projectCorporation = ""; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto letter = fullLetter();
    // The change comes before the scene, so the form sees the incomplete letter from the start.
    c.change(*letter);
    SenderScene s({}, fullBody(), "", false, letter);
    EXPECT_EQ(s.form->btnNext().isEnabled(), c.enabled);
  }
}

// Both panels' buttons are white bars with a mark beside the green title, grey while disabled.
TEST(PLMissionProcessSenderOrderView, SubmitAndNextShowTheirMarkBesideTheirTitles) {
  SenderScene s({}, fullBody(), "", false, fullLetter());
  for (ui::Button* button : {&s.form->btnSave(), &s.form->btnNext()}) {
    SCOPED_TRACE(button->currentTitle().value_or(""));
    expectMarkBesideTitle(*button, PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLGrayC8Hex));
  }
}

TEST(PLMissionProcessSenderOrderView, TheLetterPanelShowsTheLetterAndNextHandsItOnWithTheNote) {
  auto letter = fullLetter();
  // A predicted fee of "0" must leave the fee field empty, and a letter without a stage name must
  // show 无 as the project. fullLetter() leaves the stage name unset too; the reset keeps this test
  // independent of that.
  letter->predictFee = "0";
  letter->stageName.reset();
  SenderScene s({}, fullBody(), "", false, letter);
  EXPECT_FALSE(s.form->partyPanelInFront());
  EXPECT_EQ(s.form->codeName().text(), "RW001");
  EXPECT_EQ(s.form->projectName().text(), "无");
  EXPECT_EQ(s.form->costFeild().text(), "");
  // Typing adds to the note already in the field, so 尽快 becomes 尽快，谢谢.
  s.h.type(&s.form->letterCompany().textView(), "，谢谢");
  // Scrolls to the very bottom so that the next button can be tapped. The offset is the content
  // height less the visible height: content of 900 in a view of 700 would need 200.
  s.form->letterPanel().setContentOffset(
      {0, s.form->letterPanel().contentSize().height - s.form->letterPanel().bounds().height()});
  s.h.pump();
  s.h.tap(&s.form->btnNext());
  ASSERT_EQ(s.nexts.size(), 1u);
  // Compares pointers: next must hand on the letter it was given and not a copy, which is why the
  // note can be read from the test's own object below.
  EXPECT_EQ(s.nexts[0], letter);
  EXPECT_EQ(letter->projectCorporation, "尽快，谢谢");
}

// The liaison row is a white row across the panel that holds its name under its title, with its
// edit button on the title line inside it; the button opens the name for typing.
TEST(PLMissionProcessSenderOrderView, TheLiaisonRowHoldsItsNameAndItsEditButton) {
  SenderScene s({}, fullBody(), "", false);
  auto& row = s.form->pelorEngineerView();
  auto& edit = s.form->pelorEditButton();
  // The row, its text and its button may have different parents, so their frames are compared in
  // window coordinates, which is what the null target view stands for.
  const auto inWindow = [](ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); };
  const ui::Rect box = inWindow(row);
  EXPECT_EQ(box.minX(), 0);
  EXPECT_EQ(box.width(), 375);
  // The casts give both pointers one type; without them the braced list would have no common
  // element type to loop over.
  for (ui::View* part : {static_cast<ui::View*>(&row.textView()), static_cast<ui::View*>(&edit)}) {
    const ui::Rect r = inWindow(*part);
    EXPECT_GE(r.minY(), box.minY());
    EXPECT_LE(r.maxY(), box.maxY());
    EXPECT_LE(r.maxX(), box.maxX());
  }
  // Half a point of tolerance allows for rounding in the layout.
  EXPECT_NEAR(inWindow(edit).midY(), inWindow(row.leftLabel()).midY(), 0.5);
  // The button must end above the name, so that it does not cover the text it opens for typing.
  EXPECT_LE(inWindow(edit).maxY(), inWindow(row.textView()).minY());

  // The name starts read-only. A tap must both unlock it and move the focus to it, or the user
  // would have to tap a second time to type.
  EXPECT_FALSE(row.editAble());
  s.h.tap(&edit);
  EXPECT_TRUE(row.editAble());
  EXPECT_TRUE(row.textView().isFirstResponder());
}

TEST(PLMissionProcessSenderOrderView, TheButtonsSendTheirActionCodes) {
  SenderScene s;
  EXPECT_TRUE(s.form->partyPanelInFront());
  s.h.tap(&s.form->btnSave());
  // The save button picks its action by its tag: the first tap sent 2, and with this tag the same
  // button sends 8.
  s.form->btnSave().setTag(Form::kAssignWorkersTag);
  s.h.tap(&s.form->btnSave());
  s.h.tap(&s.form->repairWokersButton());
  s.h.tap(&s.form->lastestTimeButton());
  // Found by the company names that fullBody() supplies. The responsible party's row sends 6 and
  // the repair party's row sends 7.
  s.h.tap(s.h.label("甲公司"));
  s.h.tap(s.h.label("乙公司"));
  EXPECT_EQ(s.actions, (std::vector<std::int64_t>{2, 8, 1, 5, 6, 7}));
}

TEST(PLMissionProcessSenderOrderView, AForemanSeesTheMissionsCostTypeAndCanChangeIt) {
  // The tag is also the index of the button: "1" selects buttonsArray()[1], and choosing the first
  // button later writes "0".
  SenderScene s({"AP10"}, fullBody(), "1");
  ASSERT_EQ(s.form->buttonsArray().size(), 2u);
  EXPECT_FALSE(s.form->buttonsArray()[0]->isSelected());
  EXPECT_TRUE(s.form->buttonsArray()[1]->isSelected());
  // The preselected type must be in the body without a tap, or a foreman who accepts it unchanged
  // would submit none.
  EXPECT_EQ(s.body->tag, "1");
  s.h.backend.reply(kAssignPath, R"({"success":1,"result":{}})");
  // E9 differs from the body's E1, so the dispatch is not refused as a repeat.
  s.submit(*mission("E9", "B1", "M1"));
  ASSERT_TRUE(s.h.backend.lastRequest(kAssignPath));
  EXPECT_EQ(s.h.backend.lastRequest(kAssignPath)->json()["tag"], "1");

  s.h.tap(s.h.button("质保期内"));
  EXPECT_TRUE(s.form->buttonsArray()[0]->isSelected());
  EXPECT_FALSE(s.form->buttonsArray()[1]->isSelected());
  EXPECT_EQ(s.body->tag, "0");
}

TEST(PLMissionProcessSenderOrderView, OthersGetNoCostTypeBlock) {
  // The same tag "1" as in the foreman's test, so the permission alone accounts for the absent
  // block. The tag must not slip into the body either, as the user could neither see nor change
  // it.
  SenderScene s({"AP07"}, fullBody(), "1");
  EXPECT_TRUE(s.form->buttonsArray().empty());
  EXPECT_FALSE(s.shows("工单成本费用类型"));
  EXPECT_EQ(s.body->tag, std::nullopt);
}

TEST(PLMissionProcessSenderOrderView, TheSubmissionStopsAtTheFirstFailedCheckAndSendsNothing) {
  struct Case {
    const char* what;
    const char* permission;
    std::optional<std::string> engineerName;
    std::shared_ptr<PLMissionDetailInfoModel> mission;
    const char* toast;
  };
  // The foreman's scene has an empty tag, so no cost type is chosen. AP01 is not asked for one and
  // so reaches the other checks. In the last row E1, B1 and M1 all equal the body's ids, and the
  // toast takes the name 张工 from the body.
  const Case cases[] = {
      {"a foreman without a cost type", "AP10", "张工", mission("E9", "B1", "M1"),
       "请选择工单成本费用类型"},
      {"no engineer chosen", "AP01", std::nullopt, mission("E9", "B1", "M1"), "请选择工长"},
      {"the mission's own foreman and parties", "AP01", "张工", mission("E1", "B1", "M1"),
       "已经指派给张工，不允许重复派单"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto body = fullBody();
    body->builderEngineerName = c.engineerName;
    SenderScene s({c.permission}, body);
    // Called directly because the scene's submit() expects the loading text first, which a refused
    // submission never shows.
    s.form->sendOrderSubmit(s.handle, *c.mission, s.host);
    s.h.pump();
    // The whole list is compared, so a stray loading, hide or pop would fail as well.
    EXPECT_EQ(s.host->calls, (std::vector<std::string>{std::string("toast ") + c.toast}));
    EXPECT_TRUE(s.h.backend.requests(kAssignPath).empty());
  }
}

TEST(PLMissionProcessSenderOrderView, ADispatchDiffersFromTheMissionsUnlessAllThreeAreEqual) {
  struct Case {
    const char* what;
    std::optional<std::string> bodyEngineer;
    std::shared_ptr<PLMissionDetailInfoModel> mission;
  };
  // The first two rows differ from the body in one id. In the third both foreman ids are absent,
  // and that must not count as equal, although two empty optionals compare equal in C++; otherwise
  // the dispatch would be refused as a repeat.
  const Case cases[] = {
      {"another foreman", "E1", mission("E2", "B1", "M1")},
      {"another repair party", "E1", mission("E1", "B1", "M2")},
      {"no foreman id on either side", std::nullopt, mission(std::nullopt, "B1", "M1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto body = fullBody();
    body->builderEngineerId = c.bodyEngineer;
    SenderScene s({}, body);
    s.h.backend.reply(kAssignPath, R"({"success":1,"result":{}})");
    s.submit(*c.mission);
    // The recorded loading text alone would not prove a request, so the back-end is asked for
    // exactly one.
    EXPECT_EQ(s.h.backend.requests(kAssignPath).size(), 1u);
  }
}

TEST(PLMissionProcessSenderOrderView, ASuccessfulDispatchToastsNotifiesAndLeaves) {
  SenderScene s;
  // Typed into the form and expected back under content in the request, which shows that the field
  // is read when submitting.
  s.h.type(&s.form->jobContent().textView(), "上门维修");
  s.h.backend.reply(kAssignPath, R"({"success":1,"result":{}})");
  s.submit(*mission("E9", "B1", "M1"));
  const auto sent = s.h.backend.lastRequest(kAssignPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->json()["content"], "上门维修");
  EXPECT_EQ(sent->json()["type"], 0);
  // The order is part of the check: the toast and both notifications come before the pop, and the
  // loading text is hidden last. The first notification carries no object, the second the type
  // sendOrder.
  EXPECT_EQ(s.host->calls,
            (std::vector<std::string>{
                "loading 提交中...", "toast 提交成功",
                "post com.missionSomethingChanged.notification.pelor null",
                R"(post com.missionListRequestChanged.notification.pelor {"type":"sendOrder"})",
                "pop", "hide"}));
}

TEST(PLMissionProcessSenderOrderView, AFailedDispatchKeepsTheForm) {
  SenderScene s;
  s.h.type(&s.form->jobContent().textView(), "上门维修");
  // A refusal in the envelope: the host must hide the loading text and then show the server's
  // text, with no notification and no pop.
  s.h.backend.reply(kAssignPath, R"({"success":0,"error":"派单失败"})");
  s.submit(*mission("E9", "B1", "M1"));
  EXPECT_EQ(s.host->calls,
            (std::vector<std::string>{"loading 提交中...", "hide", "toast 派单失败"}));
  // The typed text and the enabled button must both remain, so that the user can submit again
  // without filling in the form anew.
  EXPECT_EQ(s.form->jobContent().remarks(), "上门维修");
  EXPECT_TRUE(s.form->btnSave().isEnabled());
}
