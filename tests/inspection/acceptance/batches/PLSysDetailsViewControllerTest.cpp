// The system detail on the fixture batch: its signature rows, the actions its bar offers by state
// and identity, what those actions store, and who may open the signing screen from a row.
#include "inspection/acceptance/batches/PLSysDetailsViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspection/acceptance/batches/PLShareSignatureViewController.h"
#include "inspection/acceptance/batches/PLSignCodeViewController.h"
#include "inspection/acceptance/batches/PLUIdownloadTableViewController.h"
#include "inspection/acceptance/problems/PLProblemListViewController.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/acceptance/batches/SysDetailScene.h"
#include "tests/support/platform/Quiet.h"

namespace {

using Rows = std::vector<std::string>;
constexpr const char* kStart = "yqxcka/cka/app/sign/start-sign";
constexpr const char* kConfirm = "yqxcka/cka/app/sign/confirm";
constexpr const char* kReject = "yqxcka/cka/app/sign/reject";

// Both property-side engineers and one developer engineer at `step`, signed as asked.
std::string team(int step, bool estateSigned, bool developerSigned = true) {
  // Returns SQL, so teams of several steps can be joined into one fixture. Row ids are spaced by
  // step (20 to 22 for step 1, 40 to 42 for step 3) and do not collide. The two property-side rows
  // share one flag; the developer row is signed unless asked otherwise.
  return SysDetailScene::assign(10 + step * 10, step, 601, "李物业", estateSigned) +
         SysDetailScene::assign(11 + step * 10, step, 602, "赵物业", estateSigned) +
         SysDetailScene::assign(12 + step * 10, step, 701, "王地产", developerSigned);
}

// Waits for the request itself first, since a backend that has not been asked yet is quiet too.
// The second afterwards gives the screen time to store the result and change screens.
void answer(SysDetailScene& s, const char* path, size_t count = 1) {
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(path).size() >= count; }, 10));
  waitUntilQuiet(s.h.backend);
  s.h.advance(1);
}

// Both sides lack engineers, yet the toast names only the developer side: it is checked first, and
// the start stops there without asking the server.
TEST(PLSysDetailsViewController, ASideWithoutEngineersShowsItsPlaceholderAndBlocksTheStart) {
  SysDetailScene s(0, "CBZT03", "", "强电");
  SysDetailScene::identity("UI01");
  s.open();
  EXPECT_EQ(s.shownRows(),
            (Rows{"地产工程组签字|暂未配置地产工程师", "物业签字|暂未配置物业工程师"}));
  EXPECT_EQ(s.detail->sysInfoList(), (Rows{"初验", "0个", "无", "无"}));
  s.h.tap(s.h.button("发起签字邀约"));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "暂未配置地产工程师");
  EXPECT_TRUE(s.h.backend.requests(kStart).empty());
}

// Of three check positions the one marked '0' is left out, which gives two. The orders are one A,
// two B and one C.
TEST(PLSysDetailsViewController, TheHeadCountsPositionsEngineersAndProblems) {
  SysDetailScene s(1, "CBZT03",
                   team(1, false) +
                       "INSERT INTO cka_check_project VALUES (1, '100', '管道', '1', 0),"
                       " (2, '100', '阀门', '1', 0), (3, '100', '停用', '0', 0);"
                       "INSERT INTO cka_order VALUES (1, 'U1', 100, '0', 'A', 1, 0, 0),"
                       " (2, 'U2', 100, '1', 'B', 2, 0, 0), (3, 'U3', 100, '2', 'B', 3, 0, 0),"
                       " (4, 'U4', 100, '2', 'C', 4, 0, 0);");
  s.open();
  EXPECT_EQ(s.detail->sysInfoList(),
            (Rows{"初验", "2个", "李物业,赵物业", "本批次查验范围不包含二次加压水泵房"}));
  EXPECT_EQ(s.detail->questionTotal(), "A类1个,B类2个,C类1个");
  // Only the orders with state '0' or '1' are counted here; the two with '2' drop out, which takes
  // one from B and one from C.
  EXPECT_EQ(s.detail->outputTotal(), "A类1个,B类1个,C类0个");
  // Property-side rows first, then the one developer row.
  EXPECT_EQ(s.detail->ownerDataArray(), (Rows{"0", "0", "1"}));
}

// The list shows a single developer row however many are assigned. An unsigned pick gives way to a
// signed row or to the user's own; a signed pick gives way only to the user's own signed row. The
// user is account 501.
TEST(PLSysDetailsViewController, OneDeveloperRowIsPickedFromSeveral) {
  struct Case {
    const char* name;
    bool firstSigned, secondSigned;
    int second;  // the second developer engineer's account
    int picked;
  };
  const Case cases[] = {
      {"first of two unsigned", false, false, 702, 701},
      {"a signed row replaces an unsigned pick", false, true, 702, 702},
      {"the user's row replaces an unsigned pick", false, false, 501, 501},
      {"the user's unsigned row keeps a signed pick", true, false, 501, 701},
      {"the user's signed row replaces a signed pick", true, true, 501, 501},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SysDetailScene s(1, "CBZT03",
                     "INSERT INTO cka_batch_engineer VALUES (5, '9', '501', '孙地产', '1', 1, 0,"
                     " 0);" +
                         SysDetailScene::assign(1, 1, 601, "李物业") +
                         SysDetailScene::assign(2, 1, 701, "王地产", c.firstSigned) +
                         SysDetailScene::assign(3, 1, c.second, "次地产", c.secondSigned));
    s.open();
    ASSERT_EQ(s.detail->ownerDataArray(), (Rows{"0", "1"}));
    // The developer row comes last, so the picked account is read from the end of the list.
    EXPECT_EQ(s.detail->dataArray().back()->account_id, c.picked);
  }
}

// At status 9 the rows come from step 2, and the step 4 row stays out. An open signature reads 未签字
// here and not 去签字, as there is nothing left to sign.
TEST(PLSysDetailsViewController, AFinishedSystemListsTheReCheckSignaturesOnly) {
  SysDetailScene s(9, "CBZT05",
                   SysDetailScene::assign(1, 2, 601, "李物业", true) +
                       SysDetailScene::assign(2, 2, 602, "赵物业") +
                       SysDetailScene::assign(3, 2, 701, "王地产", true) +
                       SysDetailScene::assign(4, 4, 601, "李物业"));
  SysDetailScene::identity("UI01");
  s.open();
  EXPECT_EQ(s.shownRows(),
            (Rows{"物业李物业签字|已签字", "物业赵物业签字|未签字", "地产工程组签字|已签字"}));
  // Even UI01 gets no bar in this state; the release button stands in its place.
  EXPECT_TRUE(s.barButtons().empty());
  EXPECT_TRUE(s.h.isVisible(s.detail->releaseButton().get()));
  s.h.tap(s.detail->releaseButton());
  s.h.advance(1);
  auto* download = s.h.visibleControllerAs<PLUIdownloadTableViewController>();
  ASSERT_NE(download, nullptr);
  EXPECT_EQ(download->title(), "请选择查验阶段");
  // The download screen gets the check status and the system, not a stage, and leaves the choice
  // of the stage to the user.
  EXPECT_EQ(download->checkStatus, 9);
  EXPECT_EQ(download->sys_id, 100);
}

// Opening the screen is enough to move the state when the whole property side has signed; no
// button is tapped. Whether the move reaches the database depends on the step.
TEST(PLSysDetailsViewController, EveryPropertySignatureMovesTheStateOn) {
  {
    SCOPED_TRACE("memo confirmation: saved as closed");
    SysDetailScene s(8, "CBZT06", team(3, true));
    SysDetailScene::identity("UI01");
    s.open();
    // Status 8 becomes 9 in the stored row too, and a closed system has no bar.
    EXPECT_EQ(s.storedCheckStatus(), 9);
    EXPECT_TRUE(s.barButtons().empty());
  }
  SCOPED_TRACE("initial check: waiting for confirmation in memory only");
  SysDetailScene s(2, "CBZT03", team(1, true));
  SysDetailScene::identity("UI01");
  s.open();
  EXPECT_EQ(s.barButtons(), (Rows{"撤销签字", "确认签字"}));
  // The bar already offers the confirmation while the row still says 2; the stored state changes
  // only with the confirm request.
  EXPECT_EQ(s.storedCheckStatus(), 2);
}

// Buttons appear only for UI01. Status 3 shows why the batch counts as well: in CBZT02 the next
// signing can be started, in CBZT04 the same system offers nothing.
TEST(PLSysDetailsViewController, TheBarFollowsStateBatchAndIdentity) {
  struct Case {
    const char* identity;
    int checkStatus;
    const char* batch;
    Rows buttons;
  };
  const Case cases[] = {
      {"UI02", 0, "CBZT03", {}},
      {"UI02", 1, "CBZT03", {}},
      {"", 1, "CBZT03", {}},
      {"UI01", 0, "CBZT03", {"发起签字邀约"}},
      {"UI01", 1, "CBZT03", {"撤销签字"}},
      {"UI01", 3, "CBZT02", {"发起签字邀约"}},
      {"UI01", 3, "CBZT04", {}},
      {"UI01", 6, "CBZT05", {"发起签字邀约"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.identity) + " " + std::to_string(c.checkStatus) + " " + c.batch);
    // Engineers are assigned at steps 1, 2 and 3, so a missing button cannot come from a step
    // without a team.
    SysDetailScene s(c.checkStatus, c.batch, team(1, false) + team(2, false) + team(3, false));
    SysDetailScene::identity(c.identity);
    s.open();
    EXPECT_EQ(s.barButtons(), c.buttons);
  }
}

// The order carries 2 where those of the head test carry 0, which makes it a problem still to be
// uploaded. The team is complete, so nothing else stands in the way of the start.
TEST(PLSysDetailsViewController, UnsentProblemsBlockTheStart) {
  SysDetailScene s(
      0, "CBZT03",
      team(1, false) + "INSERT INTO cka_order VALUES (1, 'U1', 100, '0', 'A', 1, 2, 0);");
  SysDetailScene::identity("UI01");
  s.open();
  s.h.tap(s.h.button("发起签字邀约"));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "有问题未上传，请先上传");
  EXPECT_TRUE(s.h.backend.requests(kStart).empty());
}

// Each start raises the check status by one: 0 to 1, 3 to 4 and 6 to 7, for steps 1, 2 and 3.
TEST(PLSysDetailsViewController, AStartStoresTheStepsSigningStateAndOpensTheInvitation) {
  struct Case {
    int checkStatus;
    const char* batch;
    int step;
    int stored;
  };
  for (const Case& c :
       {Case{0, "CBZT03", 1, 1}, Case{3, "CBZT02", 2, 4}, Case{6, "CBZT05", 3, 7}}) {
    SCOPED_TRACE(c.checkStatus);
    SysDetailScene s(c.checkStatus, c.batch, team(c.step, false));
    SysDetailScene::identity("UI01");
    s.h.backend.reply(kStart, R"({"success":1,"result":{}})");
    s.open();
    s.h.tap(s.h.button("发起签字邀约"));
    answer(s, kStart);
    const os::Value body = s.h.backend.lastRequest(kStart)->json();
    // This is the id of the row that ties the system to the batch, not the system's own id, which
    // goes separately as sys_id.
    EXPECT_EQ(os::integerValue(body["batch_sys_ID"]), 1);
    EXPECT_EQ(os::integerValue(body["batch_info_id"]), 9);
    EXPECT_EQ(os::integerValue(body["sys_id"]), 100);
    EXPECT_EQ(os::integerValue(body["step"]), c.step);
    EXPECT_EQ(s.storedCheckStatus(), c.stored);
    // The invitation opens by itself once the server has accepted the start.
    EXPECT_NE(s.h.visibleControllerAs<PLShareSignatureViewController>(), nullptr);
  }
}

// Confirming step 1 stores 3 and confirming step 2 stores 9. The batch follows only if the other
// system is through as well: beside a 3 it goes from CBZT03 to CBZT04, beside a 1 it stays.
TEST(PLSysDetailsViewController, AConfirmClosesTheStepAndMovesTheBatchWhenEverySystemIsThrough) {
  struct Case {
    int checkStatus;
    const char* batch;
    int step;
    int other;  // the check status of the batch's other system
    int stored;
    const char* storedBatch;
  };
  // In the second round a system at 6 counts as through and one at 4, still being signed, does
  // not.
  const Case cases[] = {
      {2, "CBZT03", 1, 3, 3, "CBZT04"},
      {2, "CBZT03", 1, 1, 3, "CBZT03"},
      {5, "CBZT02", 2, 6, 9, "CBZT05"},
      {5, "CBZT02", 2, 4, 9, "CBZT02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.checkStatus) + " beside " + std::to_string(c.other));
    SysDetailScene s(
        c.checkStatus, c.batch,
        team(c.step, true) +
            os::format("INSERT INTO cka_batch_sys VALUES (2, 9, 101, '消防', %d, 0, 0);", c.other));
    SysDetailScene::identity("UI01");
    s.h.backend.reply(kConfirm, R"({"success":1,"result":{}})");
    s.open();
    // The button is there because the fixture has the whole property side signed.
    s.h.tap(s.h.button("确认签字"));
    s.h.advance(1);
    EXPECT_EQ(s.h.alertMessage(), "确认签字结果之后将无法撤销，是否继续？");
    s.h.tapAlert("继续");
    answer(s, kConfirm);
    EXPECT_EQ(os::integerValue(s.h.backend.lastRequest(kConfirm)->json()["step"]), c.step);
    EXPECT_EQ(s.storedCheckStatus(), c.stored);
    EXPECT_EQ(s.storedBatchStatus(), c.storedBatch);
    // After the confirmation the stack is back at its first screen, not at the batch detail in
    // between.
    EXPECT_EQ(s.nav->topViewController(), s.nav->viewControllers().front().get());
  }
}

// A cancel takes the system back to the state before the start: 1 to 0, 4 to 3, 7 to 6, and a
// closed 9 also to 6.
TEST(PLSysDetailsViewController, ACancelResetsTheStepAndClearsItsSignatures) {
  struct Case {
    int checkStatus;
    const char* batch;
    int listed;  // the step whose rows are shown
    int sent;
    int stored;
  };
  // A closed system is at step 4, which the server knows as the memo confirmation.
  const Case cases[] = {{1, "CBZT03", 1, 1, 0},
                        {4, "CBZT02", 2, 2, 3},
                        {7, "CBZT05", 3, 3, 6},
                        {9, "CBZT05", 2, 3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checkStatus);
    // A second signed team at another step serves as a witness: step 1 if step 3 is cancelled,
    // otherwise step 3. Its signatures must survive.
    SysDetailScene s(c.checkStatus, c.batch,
                     team(c.listed, true) + team(c.sent == 3 ? 1 : 3, true));
    SysDetailScene::identity("UI01");
    s.h.backend.reply(kReject, R"({"success":1,"result":{}})");
    s.open();
    if (c.checkStatus == 9) {
      s.detail->refuseClick();  // no bar in this state
    } else {
      s.h.tap(s.h.button("撤销签字"));
    }
    s.h.advance(1);
    EXPECT_EQ(s.h.alertTitle(), "注意");
    s.h.tapAlert("继续");
    answer(s, kReject);
    EXPECT_EQ(os::integerValue(s.h.backend.lastRequest(kReject)->json()["step"]), c.sent);
    EXPECT_EQ(s.storedCheckStatus(), c.stored);
    // A cleared signature is NULL in the database; an empty string would still be found by this
    // query.
    const auto cleared = s.rows(os::format(
        "SELECT id FROM cka_batch_engineer_sys WHERE step = %d AND sign_path IS NOT NULL", c.sent));
    EXPECT_TRUE(cleared.empty());
    const int untouched = c.sent == 3 ? 1 : 3;
    // A team has three rows, all signed here, so all three must be left.
    EXPECT_EQ(s.rows(os::format("SELECT id FROM cka_batch_engineer_sys WHERE step = %d AND"
                                " sign_path IS NOT NULL",
                                untouched))
                  .size(),
              3u);
  }
}

// The server refuses each of the three actions in turn. Its own text becomes the toast, and
// status, signatures and screen stay as they were.
TEST(PLSysDetailsViewController, AFailedRequestToastsAndChangesNothing) {
  struct Case {
    const char* path;
    int checkStatus;
    const char* button;
  };
  for (const Case& c : {Case{kStart, 0, "发起签字邀约"}, Case{kConfirm, 2, "确认签字"},
                        Case{kReject, 1, "撤销签字"}}) {
    SCOPED_TRACE(c.path);
    // Only the confirmation needs a signed property side for its button. That leaves three
    // signatures in its fixture and just the developer's one in the others, the counts compared at
    // the end.
    SysDetailScene s(c.checkStatus, "CBZT03", team(1, c.checkStatus == 2));
    SysDetailScene::identity("UI01");
    s.h.backend.reply(c.path, R"({"success":0,"error":"签字流程已变更"})");
    s.open();
    s.h.tap(s.h.button(c.button));
    s.h.advance(1);
    // Start sends its request at once, while confirm and cancel ask first, so the alert is
    // answered only if there is one.
    if (s.h.alertMessage()) s.h.tapAlert("继续");
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.h.toast().empty(); }, 10));
    EXPECT_EQ(s.h.toast(), "签字流程已变更");
    EXPECT_EQ(s.storedCheckStatus(), c.checkStatus);
    EXPECT_EQ(s.nav->topViewController(), s.detail.get());
    EXPECT_EQ(s.rows("SELECT id FROM cka_batch_engineer_sys WHERE sign_path IS NOT NULL").size(),
              c.checkStatus == 2 ? 3u : 1u);
  }
}

// The outcome depends on identity, check status, whose row it is and the mark for the developer
// side. Mark 0 lets the developer row sign and holds the property side back; mark 1 does the
// reverse.
TEST(PLSysDetailsViewController, ARowTapOpensTheSigningScreenOnlyForWhoMaySign) {
  enum Outcome { Nothing, Sign, ConfirmFirst, Started, DeveloperFirst };
  struct Case {
    const char* identity;
    int checkStatus;
    int row;  // 0: 李物业's (account 601), 1: the developer row (the user's own at account 501)
    int signProperty;
    bool userIs601;
    Outcome outcome;
  };
  // UI01 signs property rows for others and is asked to confirm first; UI02 signs only the
  // developer row; without an identity a user reaches only the own row. A property row outside a
  // running signing leads to the notice that it must be started first.
  const Case cases[] = {
      {"UI01", 0, 0, 1, false, Started},
      {"UI01", 1, 0, 0, false, DeveloperFirst},
      {"UI01", 1, 0, 1, false, ConfirmFirst},
      {"UI02", 1, 0, 1, false, Nothing},
      {"UI02", 1, 1, 0, false, Sign},
      {"UI02", 1, 1, 1, false, Nothing},
      {"UI01", 1, 1, 0, false, Nothing},
      {"", 1, 0, 1, false, Nothing},  // not the user's row
      {"", 3, 0, 1, true, Started},
      {"", 1, 0, 0, true, DeveloperFirst},
      {"", 1, 0, 1, true, Sign},
      {"", 1, 1, 0, false, Sign},  // the user is the developer engineer without "AP09"
      {"", 1, 1, 1, false, Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.identity) + " status " + std::to_string(c.checkStatus) + " row " +
                 std::to_string(c.row) + " mark " + std::to_string(c.signProperty));
    SysDetailScene s(c.checkStatus, "CBZT03",
                     "INSERT INTO cka_batch_engineer VALUES (5, '9', '501', '孙地产', '1', 1, 0,"
                     " 0);" +
                         SysDetailScene::assign(1, 1, 601, "李物业") +
                         SysDetailScene::assign(2, 1, 501, "孙地产"));
    // The default user 501 owns the developer row. Switching to 601 before the screen opens makes
    // the property row the user's own instead.
    if (c.userIs601) {
      SysDetailScene::user()->accountId = std::string("601");
    }
    SysDetailScene::identity(c.identity);
    s.open(c.signProperty);
    s.tapRow(c.row);
    s.h.advance(1);
    auto* signing = s.h.visibleControllerAs<PLSignCodeViewController>();
    switch (c.outcome) {
      case Nothing:
        EXPECT_EQ(s.h.toast(), "");
        EXPECT_FALSE(s.h.alertTitle());
        EXPECT_EQ(signing, nullptr);
        break;
      case Started:
        EXPECT_EQ(s.h.toast(), "需要负责人发起签字");
        break;
      case DeveloperFirst:
        EXPECT_EQ(s.h.toast(), "地产需要先签字");
        break;
      case ConfirmFirst:
        // Signing for somebody else goes through this question; once it is accepted the
        // expectations are those of a direct signing, hence the fall through.
        EXPECT_EQ(s.h.alertMessage(),
                  "请您确认该工程师已将所有问题上传，再进行代签字操作，是否继续");
        s.h.tapAlert("继续");
        s.h.advance(1);
        // Looked up again, because the screen appears only after the alert has been answered and
        // the earlier lookup was made before that.
        signing = s.h.visibleControllerAs<PLSignCodeViewController>();
        [[fallthrough]];
      case Sign:
        ASSERT_NE(signing, nullptr);
        // The signing screen works on the same row object as the list, not on another row of the
        // system.
        EXPECT_EQ(signing->enSysmodel, s.detail->dataArray()[static_cast<size_t>(c.row)]);
        break;
    }
    // An opened signing screen asks for an SMS code on its own, so that request is allowed to
    // finish before the scene goes away.
    waitUntilQuiet(s.h.backend);
  }
}

// The user, the status and the mark are those that open the signing screen for an unsigned row;
// the stored signature alone makes the difference.
TEST(PLSysDetailsViewController, ASignedRowTapDoesNothing) {
  SysDetailScene s(1, "CBZT03", SysDetailScene::assign(1, 1, 601, "李物业", true));
  SysDetailScene::user()->accountId = std::string("601");
  s.open(1);
  EXPECT_EQ(s.shownRows().front(), "物业李物业签字|已签字");
  s.tapRow(0);
  s.h.advance(1);
  EXPECT_EQ(s.h.visibleControllerAs<PLSignCodeViewController>(), nullptr);
  EXPECT_EQ(s.h.toast(), "");
}

// Status 4 belongs to step 2, and the list receives that step, not the check status.
TEST(PLSysDetailsViewController, TheProblemSummaryOpensForTheSystemsStep) {
  SysDetailScene s(4, "CBZT02", team(2, false));
  s.open();
  s.h.tap(s.h.label("问题汇总"));
  s.h.advance(1);
  auto* list = s.h.visibleControllerAs<PLProblemListViewController>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->sys_id(), 100);
  EXPECT_EQ(list->step(), 2);
}

// The zoom shows a copy of the picture at window width and leaves the one in the cell in place.
TEST(PLSysDetailsViewController, ASignatureZoomsOverTheWindowAndBack) {
  SysDetailScene s(1, "CBZT03", SysDetailScene::assign(1, 1, 601, "李物业", true));
  s.open();
  auto* cell = dynamic_cast<PLSysDetailTableViewCell*>(
      s.detail->tableView()->cellForRowAtIndexPath(ui::IndexPath{0, 0}));
  ASSERT_NE(cell, nullptr);
  s.h.tap(&cell->signImgView());
  s.h.advance(0.5);
  auto copy = cell->imagView();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->frame().width(), s.h.window->bounds().width());
  EXPECT_EQ(copy->image(), cell->signImgView().image());
  // The tap goes to the view around the copy, which closes the zoom.
  s.h.tap(copy->superview());
  // The test gives up its own reference here so that it does not keep the copy alive beyond the
  // closing animation.
  copy.reset();
  s.h.advance(0.5);
  EXPECT_EQ(cell->imagView(), nullptr);
}

}  // namespace
