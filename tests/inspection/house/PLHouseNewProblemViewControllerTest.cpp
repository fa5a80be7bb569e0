// The problem form as a person uses it: choices and their titles, the main / secondary property,
// the default parties and the save button, the remark an "其他" problem needs, saving a new and an
// edited problem, the fast-repair row of an edit, and the cost check before a void.
#include "inspection/house/PLHouseNewProblemViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLDeliveryNotReceiveViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "storage/db/PLDatabase.h"
#include "tests/inspection/house/RoomScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

constexpr const char* kRoomState = "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr const char* kVisitTime = "com.UpdateDeliveryVisitTime.notification.pelor";

// Notifications are kept by name in order of arrival, so one comparison checks which were sent,
// how often and in what sequence.
struct FormScene : RoomScene {
  FormScene() {
    // The name is captured by value: the loop variable is gone when a notification arrives, while
    // the text it points to is a constant that lasts.
    for (const char* name : {kRoomState, kVisitTime})
      os::NotificationCenter::defaultCenter().addObserver(
          this, name, [this, name](const auto&) { posted.push_back(name); });
  }
  // The observers hold this scene's address and the center is shared, so a notification posted
  // after the scene's end would reach a dead object without this.
  ~FormScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  // A new problem from the room detail's navigation button.
  void openNew(std::int64_t recordType = 2) {
    openDetail(recordType);
    h.tap(detail->addProblemButton());
    h.advance(1);
    // The form is taken from the top of the stack, so the push has to be finished. Another screen
    // there makes the pointer null.
    form =
        std::dynamic_pointer_cast<PLHouseNewProblemViewController>(nav->viewControllers().back());
    ASSERT_NE(form, nullptr);
  }
  // A stored problem of the room, as the problem list opens it for editing.
  void openEdit(const std::string& unid, std::int64_t recordType = 2) {
    // Rows must be stored before this call, since the problem is looked up in the database by its
    // id.
    openDetail(recordType);
    auto problems = PLProblemLogsControl::modelControl();
    // The callback does nothing because the list is read right after the call, which relies on the
    // query filling it before it returns.
    problems->queryProblemLogsListWithHouseBatch_id(1, 2002, [](const auto&) {});
    form = std::dynamic_pointer_cast<PLHouseNewProblemViewController>(
        ui::Storyboard::storyboardWithName("NewProblem")
            ->instantiateViewControllerWithIdentifier("PLHouseNewProblemViewController"));
    for (const auto& row : problems->list()) {
      auto problem = std::dynamic_pointer_cast<PLProblemlogModel>(row);
      if (problem->unid == unid) form->aProblemlogModel = problem;
    }
    ASSERT_NE(form->aProblemlogModel, nullptr);
    // The edit flag, the problem, the room and the knowledge data are all set before the push, so
    // they are in place when the form's view loads.
    form->isEdit = true;
    form->relRoom = detail->realRoomModel;
    form->queryInfoControl = detail->knowledgeControl;
    nav->pushViewController(form, false);
    // The screens' own requests end before the test acts, so no late toast covers its own.
    ASSERT_TRUE(waitUntilQuiet(h.backend));
  }
  // This skips the choice screens and gives the form's own handler the models found by id. The
  // position id is a text, while the part and the problem are numbers.
  void choose(const char* position, std::int64_t part, std::int64_t problem) {
    auto& k = *form->queryInfoControl;
    form->dealSelectProblemDescribeInfoWithPositionModel(k.findPostionWithID(position),
                                                         k.findPosProductionWithID(part),
                                                         k.findProblemWithID(problem));
    h.pump();
  }
  // Row 0 is the main property and row 1 the secondary one. The wheel only marks a row, and the
  // confirm button applies it.
  void pickProperty(std::int64_t row) {
    h.tap(form->positionPropView());
    h.pump();
    auto& picker = *form->pickerView();
    h.turnWheel(&picker.pickerView(), row);
    h.tap(&picker.confirmButton());
    h.advance(0.3);  // the picker slides away
  }
  // A connection of its own reads what is really in the file, not what the form holds in memory.
  // It returns the first column of the first row, so it serves for single flags as well as counts,
  // and -1 means that no row was found.
  std::int64_t count(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto rows = db.executeQuery(sql);
    return rows.next() ? os::integerValue(rows.resultDictionary().begin().value()) : -1;
  }
  // The button counts as disabled when it takes no touches, and that is the state the form
  // switches.
  bool saveEnabled() { return form->bigSubmitBtn()->isUserInteractionEnabled(); }

  std::shared_ptr<PLHouseNewProblemViewController> form;
  std::vector<std::string> posted;
};

TEST(PLHouseNewProblemViewController, BathroomsAndBedroomsAskWhetherTheyAreMainOrSecondary) {
  FormScene s;
  s.openNew();
  EXPECT_EQ(s.form->positionPropHeight(), 0);
  // A bathroom opens the property row and starts as main before anything is picked, so the title
  // already carries "(主)".
  s.choose("2", 21, 103);
  EXPECT_EQ(s.form->positionPropHeight(), 56);
  EXPECT_EQ(s.form->problemLabel().text(), "卫生间(主)-地漏-渗水");
  s.pickProperty(1);
  EXPECT_EQ(s.form->positionPropLabel().text(), "次");
  EXPECT_EQ(s.form->problemLabel().text(), "卫生间(次)-地漏-渗水");
  // Using the picker once hides the hint and stores that fact in the user defaults, so it is
  // remembered beyond this form.
  EXPECT_TRUE(s.form->propIndicatorView().isHidden());
  EXPECT_TRUE(os::UserDefaults::standard().boolForKey("KEY_PROP_INDICATOR"));

  // Changing to a living room closes the row and also drops the mark from the title. The "次"
  // picked before must not carry over.
  s.choose("5", 12, 104);
  EXPECT_EQ(s.form->positionPropHeight(), 0);
  EXPECT_EQ(s.form->problemLabel().text(), "客厅-门-松动");
}

TEST(PLHouseNewProblemViewController, AnEditedTitlesMarkPreselectsTheProperty) {
  struct Case {
    const char* title;
    const char* label;
    std::int64_t row;
  };
  // A stored title without a mark is shown as it is, although the property falls back to main:
  // opening an edit does not rewrite the title.
  for (const auto& c : std::vector<Case>{{"卫生间(主)-地漏-渗水", "主", 0},
                                         {"卫生间(次)-地漏-渗水", "次", 1},
                                         {"卫生间-地漏-渗水", "主", 0}}) {
    FormScene s;
    s.problem("E", "2");
    s.execute(std::string("UPDATE hi_order SET pos_production_id = 21, problem_id = 103,"
                          " order_title = '") +
              c.title + "'");
    s.openEdit("E");
    EXPECT_EQ(s.form->problemLabel().text(), c.title);
    EXPECT_EQ(s.form->positionPropLabel().text(), c.label) << c.title;
    s.h.tap(s.form->positionPropView());
    s.h.pump();
    // The wheel has to open at the stored property, otherwise confirming without turning it would
    // change a secondary room to a main one.
    EXPECT_EQ(s.form->pickerView()->pickerView().selectedRowInComponent(0), c.row) << c.title;
  }
}

// The combination 1, 11, 101 has a default builder, who becomes both the responsible and the
// repairing party. The combination 2, 21, 103 has none, so both the builder and the save button
// stay as they were in the empty form.
TEST(PLHouseNewProblemViewController, ADefaultBuilderFillsBothPartiesAndEnablesSaving) {
  {
    FormScene s;
    s.openNew();
    EXPECT_FALSE(s.saveEnabled());
    s.choose("1", 11, 101);
    EXPECT_EQ(s.form->builderLabel().text(), "华建一公司");
    EXPECT_EQ(s.form->repairmanLabel().text(), "华建一公司");
    EXPECT_TRUE(s.saveEnabled());
    EXPECT_EQ(s.form->bigSubmitBtn()->imageForState(ui::StateNormal)->name(), "house_submitgreen");
  }
  {
    FormScene s;
    s.openNew();
    s.choose("2", 21, 103);
    EXPECT_EQ(s.form->aBuilder(), nullptr);
    EXPECT_FALSE(s.saveEnabled());
  }
}

TEST(PLHouseNewProblemViewController, AnOtherProblemNeedsARemark) {
  FormScene s;
  s.openNew();
  s.choose("1", 11, 102);
  EXPECT_EQ(s.form->remarksView()->leftLabel().text(), "补充说明");
  // The button takes the tap even though the remark is missing: the remark is checked on saving,
  // not by disabling the button.
  s.h.tap(s.form->bigSubmitBtn());
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "其他问题时，请填写补充说明");
  EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order"), 0);
  // Going back to an ordinary problem lifts the demand, so the label has to follow each choice and
  // not only the first.
  s.choose("1", 11, 101);
  EXPECT_EQ(s.form->remarksView()->leftLabel().text(), "补充说明(选填)");
}

TEST(PLHouseNewProblemViewController, SavingANewProblemWritesItAndTellsTheRoomAndTheBatch) {
  FormScene s;
  s.openNew();
  bool offersUpload = false;
  s.control->setShouldUpdateToServer([&](bool changed) { offersUpload = changed; });
  s.choose("1", 11, 101);
  // The switch starts off, so one tap turns it on and the stored flag has to be 1.
  s.h.tap(s.form->fastRepairSwitch());
  s.h.tap(s.form->bigSubmitBtn());
  s.h.pump();
  // The whole row is matched in one condition: the default party 201 in both places, the composed
  // title, and the flag that marks the problem as changed. A count of 1 also rules out a second
  // insert.
  EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order WHERE room_id = 2002 AND position_id = '1'"
                    " AND problem_id = 101 AND responsibility_party_id = 201"
                    " AND maintenance_party_id = 201 AND is_onsite_finished = 1"
                    " AND order_title = '卧室(主)-墙面-开裂' AND upflag = 2"),
            1);
  // The batch control learns of the change through this callback, and that is how an upload comes
  // to be offered.
  EXPECT_TRUE(offersUpload);
  EXPECT_EQ(s.posted, (std::vector<std::string>{kRoomState, kVisitTime}));
  EXPECT_EQ(s.h.toast(), "问题提交成功");
  // The room detail has updated its own map for position "1" by the time the form closes, without
  // being opened again.
  EXPECT_EQ(s.detail->positionInfo().at("1"), "1");
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
}

// The photo is known only by its path and no image is available for it. Saving has to treat it as
// present, or an edit made before it loads would delete it.
TEST(PLHouseNewProblemViewController, SavingAnEditKeepsAStoredPhotoThatHasNotLoaded) {
  FormScene s;
  s.problem("E", "1");
  s.execute(
      "UPDATE hi_order SET pos_production_id = 11, problem_id = 101, responsibility_party_id ="
      " 201, maintenance_party_id = 202, order_title = '卧室(主)-墙面-开裂', remark = '旧';"
      "INSERT INTO hi_order_img (unid, order_unid, img_type, img_url, is_deleted) VALUES"
      " ('P1', 'E', 10, 'photos/e1.jpg', 0)");
  s.openEdit("E");
  EXPECT_EQ(s.form->builderLabel().text(), "华建一公司");
  EXPECT_EQ(s.form->repairmanLabel().text(), "建工建设");
  EXPECT_EQ(s.form->remarksView()->remarks(), "旧");
  // An edit saves with the small button beside the void button, so the large one has to be out of
  // sight.
  EXPECT_FALSE(s.h.isVisible(s.form->bigSubmitBtn().get()));
  EXPECT_EQ(s.form->handleImageView()->paths(), (std::vector<std::string>{"photos/e1.jpg"}));

  s.h.tap(s.form->smallSubmitBtn());
  s.h.pump();
  EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order_img WHERE is_deleted = 0"), 1);
  // The first count shows that one photo is left, and this one that it is the original row, not a
  // copy inserted in its place.
  EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order_img WHERE unid = 'P1' AND is_deleted = 0"), 1);
  // Only a new problem also announces the visit time; an edit announces the room state alone.
  EXPECT_EQ(s.posted, (std::vector<std::string>{kRoomState}));
  EXPECT_EQ(s.h.toast(), "问题编辑成功");
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
}

TEST(PLHouseNewProblemViewController, AnEditFromAnEarlierDayHidesFastRepairOutsideSimulation) {
  struct Case {
    std::int64_t recordType;
    double daysAgo;
    bool hidden;
  };
  // Hiding needs both an earlier day and a record type other than 2. A two-day-old problem is
  // hidden for types 1 and 3 and shown for type 2, while one from today is shown for both 1 and 3.
  for (const auto& c :
       std::vector<Case>{{1, 2, true}, {3, 2, true}, {2, 2, false}, {1, 0, false}, {3, 0, false}}) {
    FormScene s;
    // The clock counts seconds and the column milliseconds. Two days back lies on an earlier
    // calendar day whatever the hour, so the result does not depend on when the test runs.
    const auto accepted = static_cast<std::int64_t>((os::Clock::now() - c.daysAgo * 86400) * 1000);
    s.problem("E", "1", accepted);
    // The stored flag is 1 while the toggle starts at 0, so the value after saving tells which of
    // the two was written.
    s.execute("UPDATE hi_order SET is_onsite_finished = 1");
    s.openEdit("E", c.recordType);
    EXPECT_EQ(s.form->fastRepairView().isHidden(), c.hidden) << c.recordType << " " << c.daysAgo;
    EXPECT_EQ(s.form->fastRepairHeight(), c.hidden ? 0 : 56);
    s.h.tap(s.form->smallSubmitBtn());
    s.h.pump();
    // A hidden row keeps the stored flag; a shown one writes the toggle, which starts off.
    EXPECT_EQ(s.count("SELECT is_onsite_finished FROM hi_order"), c.hidden ? 1 : 0);
    s.h.advance(1);
  }
}

TEST(PLHouseNewProblemViewController, TheVoidButtonOpensTheReasonsWithoutACostCheck) {
  FormScene s;
  s.problem("E", "1");
  s.openEdit("E");
  s.h.tap(s.form->invalidBtn());
  s.h.advance(1);
  auto* reasons = s.top<PLDeliveryNotReceiveViewController>();
  ASSERT_NE(reasons, nullptr);
  EXPECT_EQ(reasons->type, 1u);
  // The reasons screen gets the same model object as the form, not a copy of it.
  EXPECT_EQ(reasons->problemlogModel, s.form->aProblemlogModel);
  // No request at all may have been sent, neither on opening the form nor by the button.
  EXPECT_TRUE(s.h.backend.requests().empty());
}

// The decision is a function of the answer alone, so it is tested without a form. Known codes have
// fixed texts, and an unknown code such as 42 shows the server's message. A refusal shows its
// message too, or a default text when that is empty or missing. An answer without an object in its
// list decides nothing.
TEST(PLHouseNewProblemViewController, TheCostCheckAnswerDecidesBetweenConfirmAndToast) {
  using Kind = PLHouseNewProblemViewController::CostCheckOutcome::Kind;
  struct Case {
    const char* answer;
    Kind kind;
    const char* text;
  };
  for (const auto& c : std::vector<Case>{
           {R"([{"success":true,"code":"10000"}])", Kind::Confirm,
            "该整改问题无费用数据，是否确定作废？"},
           {R"([{"success":true,"code":"100001"}])", Kind::Confirm,
            "该整改问题已产生待报价的费用单据，是否确定作废？"},
           {R"([{"success":true,"code":"100003"}])", Kind::Confirm,
            "该整改问题已产生报价中的费用单据，是否确定作废？"},
           {R"([{"success":true,"code":"100005"}])", Kind::Confirm,
            "该整改问题已完成报价，是否确定作废？"},
           {R"([{"success":true,"code":"100007"}])", Kind::Confirm,
            "该整改问题已提交报价属于完全佩洛支付，是否确定作废？"},
           {R"([{"success":true,"code":"100004"}])", Kind::Toast,
            "该整改问题已产生报价申请单，需作废报价申请单的K2才能作废整改问题。请前往现场助手后台操"
            "作。"},
           {R"([{"success":true,"code":"100006"}])", Kind::Toast,
            "该整改问题已提交汇总索赔，需撤销汇总申请才能作废。请前往现场助手后台操作。"},
           {R"([{"success":true,"code":"100008"}])", Kind::Toast,
            "该整改问题已提交索赔，需作废索赔单才能作废。请前往现场助手后台操作。"},
           {R"([{"success":true,"code":"100009"}])", Kind::Toast,
            "已产生维修费用的整改问题，不支持作废。"},
           {R"([{"success":true,"code":"100010"}])", Kind::Toast,
            "客户激活类问题不允许作废，请尽快处理！"},
           {R"([{"success":true,"code":"42","msg":"别的"}])", Kind::Toast, "别的"},
           {R"([{"success":false,"msg":"已锁定"}])", Kind::Toast, "已锁定"},
           {R"([{"success":false,"msg":""}])", Kind::Toast, "该整改问题不能作废"},
           {R"([{"success":false}])", Kind::Toast, "该整改问题不能作废"},
           {R"(["10000"])", Kind::None, ""},
           {R"([])", Kind::None, ""},
           {"null", Kind::None, ""},
       }) {
    const auto outcome =
        PLHouseNewProblemViewController::costCheckOutcome(*os::parseJSON(c.answer));
    EXPECT_EQ(outcome.kind, c.kind) << c.answer;
    EXPECT_EQ(outcome.text, c.text) << c.answer;
  }
}

TEST(PLHouseNewProblemViewController, TheCostCheckConfirmsBeforeTheVoidAndToastsAFailure) {
  const char* path = "app/hi/adjust/csOrderDelCostCheck";
  {
    FormScene s;
    s.problem("E", "1");
    // The request names the problem by this numeric id and not by the local unid "E", so it has to
    // be set before the form loads the row.
    s.execute("UPDATE hi_order SET id = 77");
    s.openEdit("E");
    s.h.backend.reply(path, R"({"success":1,"result":[{"success":true,"code":"10000"}]})");
    // The check is started directly because the void button goes straight to the reasons.
    s.form->checkHouseProblemRequest();
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.advance(1);
    // The id travels as a text in quotes, "77", not as a number.
    EXPECT_NE(s.h.backend.lastRequest(path)->body.find(R"("problemIds":"77")"), std::string::npos);
    auto* box = s.h.find<PLTipsLabelPopView>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "该整改问题无费用数据，是否确定作废？");
    // The reasons open only after this confirmation; the answer from the server alone leads to the
    // box.
    s.h.tap(&box->confirmBtn());
    s.h.advance(1);
    EXPECT_NE(s.top<PLDeliveryNotReceiveViewController>(), nullptr);
  }
  {
    FormScene s;
    s.problem("E", "1");
    s.openEdit("E");
    // The reply carries an error text of its own, but a failed request shows the fixed network
    // message instead.
    FakeBackend::Reply down;
    down.status = 500;
    down.body = R"({"success":0,"error":"服务异常"})";
    s.h.backend.reply(path, down);
    s.form->checkHouseProblemRequest();
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "网络环境差，请稍后重试！");
    EXPECT_EQ(s.nav->topViewController(), s.form.get());
  }
}

// A batch file that cannot be written (a full disk) fails a new problem and an edit alike: the
// form says so, stays with what was entered, and nothing is stored or announced.
TEST(PLHouseNewProblemViewController, ASaveThatCannotBeStoredSaysSoAndKeepsTheForm) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    // Declared before the scene, the disk helper is destroyed after it, so the scene is taken down
    // while the helper still exists.
    FullDisk disk;
    FormScene s;
    // One problem is stored in both rounds. For a new problem a count of 1 therefore means that
    // nothing was added, and for an edit that nothing was lost.
    s.problem("E", "1");
    s.execute(
        "UPDATE hi_order SET pos_production_id = 11, problem_id = 101, responsibility_party_id ="
        " 201, maintenance_party_id = 202, order_title = '卧室(主)-墙面-开裂', remark = '旧'");
    if (edit) {
      s.openEdit("E");
    } else {
      s.openNew();
      s.choose("1", 11, 101);
    }
    s.form->remarksView()->setRemarks(std::string("门缝"));
    s.form->handleImageView()->setPhotosArray({ui::Image::filled(ui::Color::white(0.5), {3, 2})});
    const std::string title = s.form->problemLabel().text();
    // The disk is filled only after everything is entered, so that the save is the first write to
    // fail and the preparation still succeeds.
    disk.fill(PLCurrentUserFilesPath());
    s.h.tap(edit ? s.form->smallSubmitBtn() : s.form->bigSubmitBtn());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "保存失败");
    EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order"), 1);
    // The old remark and the unset flag together show that no part of the save stayed behind, not
    // even the mark of a change.
    EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order WHERE remark = '旧' AND upflag IS NULL"), 1);
    EXPECT_EQ(s.count("SELECT COUNT(*) FROM hi_order_img"), 0);
    EXPECT_TRUE(s.posted.empty());
    EXPECT_EQ(s.form->remarksView()->remarks(), "门缝");
    EXPECT_EQ(s.form->problemLabel().text(), title);
    EXPECT_EQ(s.form->handleImageView()->photosArray().size(), 1u);
    // The model is shared with the list it came from, so the new remark may reach it only after
    // the save has succeeded.
    if (edit) EXPECT_EQ(s.form->aProblemlogModel->remark, "旧");
    // A successful save closes the form within this second, so waiting it out shows that no
    // delayed close was started.
    s.h.advance(1);
    EXPECT_EQ(s.nav->topViewController(), s.form.get());
  }
}

}  // namespace
