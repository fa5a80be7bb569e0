// The batch detail on a fixture batch: the identity it settles, the signing marks of the system
// cards, the date rules of the edit mode, saving, starting the re-check, and reloads that pick
// up a refreshed batch row.
#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/batches/PLBatchTableViewCell.h"
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"
#include "inspection/acceptance/batches/PLSysDetailsViewController.h"
#include "inspection/acceptance/problems/PLAddProblemViewController.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/acceptance/batches/BatchDetailScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"

namespace {

using Texts = std::vector<std::string>;

// Systems 100 (step 1: one developer-side engineer, signed), 101 (two property-side engineers,
// one signed), 102 (both property-side engineers signed) and 103 (check status 6, the user
// assigned at step 1).
constexpr const char* kSystems =
    "INSERT INTO cka_batch_sys VALUES (1, 9, 100, '给排水', 2, 0, 0), (2, 9, 101, '消防', 2, 0, 0),"
    " (3, 9, 102, '强电', 5, 0, 0), (4, 9, 103, '弱电', 6, 0, 0);"
    "INSERT INTO cka_batch_engineer VALUES (1, '9', '601', '王地产', '13800000001', '1', 1, 0, 0),"
    " (2, '9', '602', '李物业', '13800000002', '0', 1, 0, 0),"
    " (3, '9', '603', '赵物业', '13800000003', '0', 1, 0, 0);"
    "INSERT INTO cka_batch_engineer_sys VALUES (1, 9, 100, 1, 601, 'sign/a', 0, 0),"
    " (2, 9, 101, 1, 602, 'sign/b', 0, 0), (3, 9, 101, 1, 603, '', 0, 0),"
    " (4, 9, 102, 1, 602, 'sign/c', 0, 0), (5, 9, 102, 1, 603, 'sign/d', 0, 0),"
    " (6, 9, 103, 1, 501, '', 0, 0);";

// Scrolls the row into view before asking for its cell, since a table may hold no cell for a row
// that is off screen, and pumps once so that the table can lay it out. A missing cell or one of
// another class is reported with EXPECT, because gtest's ASSERT macros cannot be used in a
// function that returns a value.
PLBatchTableViewCell* cell(BatchDetailScene& s, int64_t row) {
  s.detail->tableView()->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Bottom,
                                                false);
  s.h.pump();
  auto* c =
      dynamic_cast<PLBatchTableViewCell*>(s.detail->tableView()->cellForRowAtIndexPath({0, row}));
  EXPECT_NE(c, nullptr) << "row " << row;
  return c;
}

// Matches on the title a button shows at the moment and gives a plain bool, so that a test can
// compare presence and absence alike with a flag from its case table.
bool shown(BatchDetailScene& s, const std::string& title) {
  return s.h.find<ui::Button>([&](const ui::Button& b) { return b.currentTitle() == title; }) !=
         nullptr;
}

// Turns the day wheel to a day of March 2026 (the wheels start at today) and confirms.
void pickDay(BatchDetailScene& s, int dayOfMonth) {
  // A failed ASSERT in here leaves only this helper; the test that called it goes on with its next
  // line.
  auto picker = s.detail->datePicker();
  ASSERT_NE(picker, nullptr);
  // Wheel rows count from zero, so day 11 is row 10. The last argument selects the third wheel,
  // after year and month.
  s.h.turnWheel(&picker->pickerView(), dayOfMonth - 1, 2);
  // Comparing the whole date, not just the day, also checks that the year and month wheels already
  // stand where the cases expect them.
  ASSERT_EQ(picker->string(), os::format("2026-03-%02d", dayOfMonth));
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.5);
}

// The signed-in user is account 501 and the batch belongs to project P1. An entry of type 0 gives
// UI01 and another type UI02, but a batch manager row for the user turns the same type 0 entry
// into UI02. Entries of other projects count for nothing.
TEST(PLBatchDetailsViewController, TheIdentityComesFromTheProjectEntriesAndTheBatchManagers) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> entries;  // project, type
    bool manager;
    const char* before;  // the identity left by an earlier batch
    const char* identity;
  };
  const Case cases[] = {
      {"no entries", {}, false, "", ""},
      {"a manager entry of the project", {{"P1", "0"}}, false, "", "UI01"},
      {"another kind of entry", {{"P1", "1"}}, false, "", "UI02"},
      {"an entry and a batch manager", {{"P1", "0"}}, true, "", "UI02"},
      {"another project's entry after a UI01 batch", {{"P2", "0"}}, false, "UI01", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager row names batch 9 and account 501, so it is the user's own; without it the scene
    // gets no extra SQL.
    BatchDetailScene s("CBZT04", c.manager ? "INSERT INTO cka_batch_manager VALUES "
                                             "(1, '9', '501', '我', '13800000000', 0, 0);"
                                           : "");
    for (const auto& [project, type] : c.entries) BatchDetailScene::manages(project, type);
    // Set before the screen opens, so the last case shows that opening replaces a UI01 left behind
    // instead of keeping it when no entry matches.
    BatchDetailScene::user()->identity = std::string(c.before);
    s.open();
    // An identity that was never set and an empty one count as the same result here.
    EXPECT_EQ(BatchDetailScene::user()->identity.value_or(""), c.identity);
    const bool ui01 = std::string(c.identity) == "UI01";
    // Both buttons hang on UI01 alone in this table, because the batch status is CBZT04 in every
    // case.
    EXPECT_EQ(shown(s, "编辑"), ui01);
    EXPECT_EQ(shown(s, "开启复验"), ui01);
  }
}

// Covers two results of one load: the text on each card, and the check status each system holds in
// memory afterwards.
TEST(PLBatchDetailsViewController, SystemCardsShowBothSidesSignatures) {
  BatchDetailScene s("CBZT03", kSystems);
  s.open();
  ASSERT_EQ(s.detail->dataArray().size(), 4u);
  ASSERT_EQ(s.detail->tableView()->numberOfRowsInSection(0), 4);
  Texts signs;
  for (int64_t i = 0; i < 4; ++i) signs.push_back(cell(s, i)->infoLab().text());
  // Row by row: system 100 has no property-side engineer and its property side reads as signed,
  // while 101 and 102 have no developer-side engineer and that side reads as unsigned. One missing
  // signature of two keeps the property side of 101 unsigned. System 103 has check status 6 and
  // shows no signature state at all.
  EXPECT_EQ(signs, (Texts{"签字情况:地产已签字,物业已签字", "签字情况:地产未签字,物业未签字",
                          "签字情况:地产未签字,物业已签字", "签字情况:暂无"}));
  // Only a system whose property side has all signed moves on in memory.
  std::vector<int> statuses;
  for (const auto& system : s.detail->dataArray()) statuses.push_back(system->check_status);
  // System 102 goes from 5 to 11. System 100 stays at 2 although its card reads signed on both
  // sides, so an empty property side is enough for the text but not for the move.
  EXPECT_EQ(statuses, (std::vector<int>{2, 2, 11, 6}));
}

// Drives the cell on its own, without the batch screen, so that each condition can be changed by
// itself.
TEST(PLBatchDetailsViewController, TheAddButtonNeedsAnOpenSystemAnInspectorAndAnAssignment) {
  struct Case {
    std::int32_t checkStatus;
    const char* batchStatus;
    const char* permission;
    bool engineer;
    const char* sign;
    bool button;
  };
  // Check status 3 is open in a CBZT02 batch but not in a CBZT03 one, so status and batch have to
  // be read together. The last two cases start from the first and change only the permission or
  // the assignment; the signature text stays the same and just the button goes.
  const Case cases[] = {
      {6, "CBZT03", "AP09", true, "签字情况:暂无", true},
      {0, "CBZT03", "AP09", true, "签字情况:暂无", true},
      {3, "CBZT02", "AP09", true, "签字情况:暂无", true},
      {3, "CBZT03", "AP09", true, "签字情况:地产未签字,物业未签字", false},
      {6, "CBZT03", "AP08", true, "签字情况:暂无", false},
      {6, "CBZT03", "AP09", false, "签字情况:暂无", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.checkStatus << " " << c.batchStatus << " " << c.permission
                                    << " " << c.engineer);
    Harness h;
    signInUser("501");
    BatchDetailScene::user()->setPermission(std::string(c.permission));
    auto cell = std::make_shared<PLBatchTableViewCell>();
    auto system = PLCkaBatchSysModel::model();
    system->sys_name = std::string("消防");
    system->check_status = c.checkStatus;
    // The batch status and the assignment flag are in place by the time setModel runs; the text
    // and the button are read after it.
    cell->status = std::string(c.batchStatus);
    cell->isThisEngineer = c.engineer;
    cell->setModel(system);
    EXPECT_EQ(cell->infoLab().text(), c.sign);
    EXPECT_EQ(!cell->rightBtn().isHidden(), c.button);
  }
}

// One scene serves three taps. Each opened screen is popped without animation and given a second,
// so that the next tap lands on the batch detail again.
TEST(PLBatchDetailsViewController, TapsOpenTheInvitationASystemAndTheProblemForm) {
  BatchDetailScene s("CBZT03", kSystems);
  s.open();
  s.h.tap(s.h.label("批次二维码"));
  s.h.advance(1);
  auto* share = dynamic_cast<PLShareSignatureViewController*>(s.nav->topViewController());
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->model->ID, 9);
  s.nav->popViewController(false);
  s.h.advance(1);

  s.h.tapRow(s.detail->tableView().get(), {0, 1});
  s.h.advance(1);
  auto* system = dynamic_cast<PLSysDetailsViewController*>(s.nav->topViewController());
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->model->sys_id, 101);
  // System 101 has no developer signature, and the 0 handed on here is the mark with which the
  // system detail holds property-side signing back.
  EXPECT_EQ(system->proModel->signEstate, 0);
  s.nav->popViewController(false);
  s.h.advance(1);

  // Row 3 is system 103, open at status 6 and assigned to the user, which is why its card offers
  // the button. The helper also scrolls it into reach of the tap.
  s.h.tap(&cell(s, 3)->rightBtn());
  s.h.advance(1);
  auto* form = dynamic_cast<PLAddProblemViewController*>(s.nav->topViewController());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->sysModel()->sys_id, 103);
  // The expected step comes from the model's own stepNum, so the form is held to the same rule
  // instead of a number repeated here.
  EXPECT_EQ(form->step(), PLCkaBatchSysModel::stepNum(6, std::string("CBZT03")));
}

// The fixture has the initial check on day 1, the re-check on day 5 and the delivery on day 10.
// The limits are inclusive: a re-check on day 10 and an initial check on day 5 are taken, one day
// later is refused.
TEST(PLBatchDetailsViewController, DatesStayWithinTheDeliveryDayAndInOrder) {
  struct Case {
    long tag;  // 10 initial check, 11 re-check
    int day;   // of March 2026
    const char* toast;
    const char* initial;  // shown afterwards
    const char* recheck;
  };
  const Case cases[] = {
      {11, 10, "", "2026.03.01", "2026.03.10"},
      {11, 11, "复验日期不能大于交付日期！", "2026.03.01", "2026.03.05"},
      {10, 5, "", "2026.03.05", "2026.03.05"},
      {10, 6, "初验日期不能大于复验日期", "2026.03.01", "2026.03.05"},
      {11, 1, "", "2026.03.01", "2026.03.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.day);
    BatchDetailScene s("CBZT03");
    BatchDetailScene::manages("P1", "0");
    s.open();
    s.h.tap(s.h.button("编辑"));
    s.h.tap(s.h.viewWithTag(c.tag));
    s.h.advance(0.5);
    pickDay(s, c.day);
    // Day 11 lies past the delivery day and is turned down while the picker stays open. Day 6 for
    // the initial check only breaks the order of the two dates: the picker closes and the old date
    // stays.
    const bool refusedByPicker = c.day == 11;
    // The screen may still hold a picker that has left the view tree, so an open one is told by
    // its superview.
    EXPECT_EQ(s.detail->datePicker() != nullptr && s.detail->datePicker()->superview() != nullptr,
              refusedByPicker);
    if (*c.toast) EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(s.value(5), c.initial);
    EXPECT_EQ(s.value(6), c.recheck);
    if (refusedByPicker) {
      s.h.tap(s.h.button("取消"));
      s.h.advance(0.5);
    }
    // Nothing is stored before the save.
    EXPECT_EQ(s.batchRow()["first_check_date"].get<std::int64_t>(),
              static_cast<std::int64_t>(BatchDetailScene::day("2026-03-01")));
  }
}

// Day 20 lies after the fixture's re-check and delivery days and would be refused with them in
// place; a stored 0 has to mean "no limit", not a very early date.
TEST(PLBatchDetailsViewController, UnsetDatesBoundNothing) {
  BatchDetailScene s("CBZT03");
  BatchDetailScene::manages("P1", "0");
  // The row is changed before the screen opens, so that the zeros are what it loads.
  s.run("UPDATE cka_batch_info SET delivery_date = 0, second_date = 0;");
  s.open();
  s.h.tap(s.h.button("编辑"));
  s.h.tap(s.h.viewWithTag(10));
  s.h.advance(0.5);
  pickDay(s, 20);
  const auto picker = s.detail->datePicker();
  EXPECT_TRUE(!picker || !picker->superview());
  EXPECT_EQ(s.value(5), "2026.03.20");
}

TEST(PLBatchDetailsViewController, AfterASaveTheNextEditOpensTheRightPickers) {
  BatchDetailScene s("CBZT03");
  BatchDetailScene::manages("P1", "0");
  s.open();
  s.h.tap(s.h.button("编辑"));
  s.h.tap(s.h.button("保存"));
  s.h.advance(1);
  // The save marks the row for upload with upflag 2 even though no date was changed.
  EXPECT_EQ(s.batchRow()["upflag"].get<std::int64_t>(), 2);
  s.h.tap(s.h.button("编辑"));
  // Each picker is recognised by its own refusal text: tag 10 has to bring the initial check's,
  // tag 11 the re-check's. Cancelling in between clears the window for the next tap.
  for (const auto& [tag, notice] :
       {std::pair<long, std::string>{10, "初验日期不能大于交付日期！"},
        std::pair<long, std::string>{11, "复验日期不能大于交付日期！"}}) {
    s.h.tap(s.h.viewWithTag(tag));
    s.h.advance(0.5);
    ASSERT_NE(s.detail->datePicker(), nullptr);
    EXPECT_EQ(s.detail->datePicker()->noticeTitle(), notice);
    s.h.tap(s.h.button("取消"));
    s.h.advance(0.5);
  }
}

// The local row follows the server's answer: a refusal leaves status, upflag and button as they
// were and shows the server's text, an accepted request moves CBZT04 to CBZT02 and removes the
// button.
TEST(PLBatchDetailsViewController, StartingTheRecheckStoresTheNewStatusForUpload) {
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted);
    BatchDetailScene s("CBZT04");
    BatchDetailScene::manages("P1", "0");
    s.h.backend.reply(
        "yqxcka/cka/app/batch/next-step",
        accepted ? R"({"success":1,"result":{}})" : R"({"success":0,"error":"批次状态已变更"})");
    s.open();
    s.h.tap(s.h.button("开启复验"));
    // The request has to be answered, and the pump has to run, before the toast, the buttons and
    // the row are read.
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.pump();
    const auto body = s.h.backend.lastRequest("yqxcka/cka/app/batch/next-step")->json();
    EXPECT_EQ(body["batch_info_id"].get<std::int64_t>(), 9);
    EXPECT_EQ(body["requestStep"].get<std::int64_t>(), 5);
    EXPECT_EQ(s.h.toast(), accepted ? "开启复验成功" : "批次状态已变更");
    EXPECT_EQ(shown(s, "开启复验"), !accepted);
    const auto row = s.batchRow();
    EXPECT_EQ(row["status"].get<std::string>(), accepted ? "CBZT02" : "CBZT04");
    EXPECT_EQ(row["upflag"].get<std::int64_t>(), accepted ? 2 : 0);
    // The save leaves the edit mode.
    EXPECT_TRUE(shown(s, "编辑"));
  }
}

// An unsaved edit and a newer row meet here. The reload must take name and status from the row and
// the date from the edit, and the save must write that mixture.
TEST(PLBatchDetailsViewController, AReloadShowsARefreshedRowAndASaveKeepsItWithTheEditedDate) {
  BatchDetailScene s("CBZT03");
  BatchDetailScene::manages("P1", "0");
  s.open();
  s.h.tap(s.h.button("编辑"));
  s.h.tap(s.h.viewWithTag(10));
  s.h.advance(0.5);
  pickDay(s, 2);
  // The refresh of the batch brings the server's newer row meanwhile.
  s.run("UPDATE cka_batch_info SET status = 'CBZT02', name = '一期批次(复验)' WHERE id = 9;");
  // The change in the database is not seen by itself; this notification makes the open screen read
  // its row again.
  os::NotificationCenter::defaultCenter().post("com.UIBatchStatus.notification.pelor");
  s.h.pump();
  EXPECT_EQ(s.value(0), "一期批次(复验)");
  EXPECT_EQ(s.value(2), "复验");
  EXPECT_EQ(s.value(5), "2026.03.02");

  s.h.tap(s.h.button("保存"));
  s.h.advance(1);
  // Had the save written the batch as loaded on opening, the status would be back at CBZT03 and
  // the old name would return.
  const auto row = s.batchRow();
  EXPECT_EQ(row["status"].get<std::string>(), "CBZT02");
  EXPECT_EQ(row["name"].get<std::string>(), "一期批次(复验)");
  EXPECT_EQ(row["first_check_date"].get<std::int64_t>(),
            static_cast<std::int64_t>(BatchDetailScene::day("2026-03-02")));
  EXPECT_EQ(row["upflag"].get<std::int64_t>(), 2);
}

// The user is UI01 for a CBZT04 batch, the very setting that shows both buttons when the row
// exists, so their absence comes from the missing row alone.
TEST(PLBatchDetailsViewController, ABatchWithoutItsRowShowsEmptyValuesAndNoButtons) {
  BatchDetailScene s("CBZT04");
  BatchDetailScene::manages("P1", "0");
  s.run("DELETE FROM cka_batch_info;");
  s.open();
  EXPECT_EQ(s.value(0), "");
  EXPECT_EQ(s.value(4), "");
  EXPECT_EQ(shown(s, "编辑"), false);
  EXPECT_EQ(shown(s, "开启复验"), false);
}

}  // namespace
