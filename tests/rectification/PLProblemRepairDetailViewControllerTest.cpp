// The rectification detail as a builder-side user opens it from the rectification lists, against
// the fake back-end and object store: what each role may do, finishing with remark and photos,
// the missing recheck engineer, revert, transfer, the history and a late answer.
#include "rectification/PLProblemRepairDetailViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLProblemChooseEngineerViewController.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace {

constexpr const char* kRepairDetail = "app/hi/adjust/getHiOrderDetail";
constexpr const char* kFinish = "app/hi/adjust/hiOrderRectificationBatch";
constexpr const char* kRevert = "api/hi/hiOrder/hiOrderRevert";
// Two persons with different ids, so that a test can tell the preselected first one, 3, from a
// deliberate choice of the second, 4.
constexpr const char* kPersons =
    R"({"success":1,"result":{"problemTitel":"墙面空鼓","roomInfo":"1栋1单元101",)"
    R"("recheckPerson":[{"recheckPersonId":3,"recheckPersonName":"赵六"},)"
    R"({"recheckPersonId":4,"recheckPersonName":"钱七"}]}})";
constexpr const char* kNoPersons =
    R"({"success":1,"result":{"problemTitel":"墙面空鼓","recheckPerson":[]}})";

// Two counters separate the ways a screen reports success: refreshes counts the notification sent
// after a finish, reverted counts calls of the screen's successBlock after a revert.
struct RepairScene : OnlineScreenScene {
  explicit RepairScene(const std::string& permission = "AP02") {
    PLSingleton::shareInstance().user()->setPermission(permission);
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kFinish, R"({"success":1,"result":{}})");
    // The result must be non-empty for a revert to count as done. Tests of the other outcomes
    // replace this reply.
    h.backend.reply(kRevert, R"({"success":1,"result":"ok"})");
    os::NotificationCenter::defaultCenter().addObserver(
        this, PLProblemRepairHomeViewController::kNeedRefreshNotification,
        [this](const os::Notification&) { ++refreshes; });
  }
  ~RepairScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  // Creates the screen without showing it, so that a test can push it while its answer is still
  // held back. Both status fields are copied here, which means they must be set before make() or
  // open().
  std::shared_ptr<PLProblemRepairDetailViewController> make() {
    auto made = std::dynamic_pointer_cast<PLProblemRepairDetailViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("ProblemRepairDetail"));
    made->problemId = 88;
    made->approveStatus = approveStatus;
    made->assignStatus = assignStatus;
    // The block captures the scene by address, so the scene has to outlive any revert that is
    // still running.
    made->successBlock = [this] { ++reverted; };
    return made;
  }
  void open(const std::string& answer) {
    h.backend.reply(kRepairDetail, answer);
    screen = push(make());
    settle();
  }
  // Waits for the first finish request or for the loading indicator to go, the latter being the
  // path of a failed upload. The first condition stays true once a request exists, so this helper
  // suits one finish per scene.
  void finish() {
    h.tap(&screen->completeRepairBtn());
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return !h.backend.requests(kFinish).empty() || !loadingShown(); }, 10));
    settle();
    h.advance(0.6);
  }

  FakeObjectStorage storage;
  std::optional<std::string> approveStatus;
  std::string assignStatus = "0";
  std::shared_ptr<PLProblemRepairDetailViewController> screen;
  int refreshes = 0;
  int reverted = 0;
};

TEST(PLProblemRepairDetailViewController, TheDetailIsAFormPostAndFillsTheScreen) {
  RepairScene s;
  // The answer mixes filled, empty and absent fields on purpose. The empty roomInfo becomes "无",
  // the absent remark and register information become "未填写", and the absent transfer unit becomes
  // "无".
  s.open(R"({"success":1,"result":{"problemTitel":"墙面空鼓","roomInfo":"","reportedTime":)"
         R"(1764547200000,"repairEngineerName":"张工","deliverList":[{"applicantName":"李四",)"
         R"("approverName":"王五"}],"recheckPerson":[{"recheckPersonId":3,)"
         R"("recheckPersonName":"赵六"}]}})");
  const auto request = s.h.backend.lastRequest(kRepairDetail);
  // The checks below dereference the request, so the test has to stop here when none was made.
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  // The body is a plain form field, unlike the finish, whose body is read as JSON.
  EXPECT_EQ(request->body, "problemId=88");
  EXPECT_NE(s.h.label("整改问题详情"), nullptr);
  auto& d = *s.screen;
  // reportedTime 1764547200000 is midnight UTC on 2025-12-01, or 08:00 at UTC+8; only the date is
  // shown. The name for the recheck comes from the single person in the list, without anyone
  // choosing.
  const std::vector<std::pair<ui::Label*, std::string>> shown = {
      {&d.descriptLabel(), "墙面空鼓"},   {&d.roomInfo(), "无"},
      {&d.registerInfoLabel(), "未填写"}, {&d.registerTimeLabel(), "2025-12-01"},
      {&d.workerLabel(), "张工"},         {&d.remarkLabel(), "未填写"},
      {&d.recheckMan(), "赵六"},          {&d.applicatLabel(), "李四"},
      {&d.approverLabel(), "王五"},       {&d.transferLabel(), "无"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(label->text(), text);
  EXPECT_EQ(d.remarkView().leftLabel().text(), "整改备注");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(d.rightButton()->isUserInteractionEnabled());
}

TEST(PLProblemRepairDetailViewController, RolesAndTheTransferStateDecideWhatMayBeDone) {
  struct Case {
    const char* permission;
    const char* approve;
    const char* assign;
    bool readOnly;
    bool complete;
    const char* transferTitle;
    double transferHeight;
  };
  // The rows show which rule wins. Approve "2" makes the screen read-only for AP01 and AP02 alike
  // and opens the transfer block at height 156. AP01 is read-only even at "0". Assign "1" takes
  // away only the completion button. AP07 anywhere in the list turns the transfer button into a
  // revert, also next to AP02.
  const Case cases[] = {
      {"AP01", "0", "0", true, false, "申请转交", 0},
      {"AP02", "0", "0", false, true, "申请转交", 0},
      {"AP07", "0", "0", false, true, "回退", 0},
      {"AP02", "0", "1", false, false, "申请转交", 0},
      {"AP02,AP07", "0", "1", false, false, "回退", 0},
      {"AP02,AP07", "0", "0", false, true, "回退", 0},
      {"AP02", "2", "0", true, false, "申请转交", 156},
      {"AP01", "2", "0", true, false, "申请转交", 156},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " approve " + c.approve + " assign " + c.assign);
    RepairScene s(c.permission);
    s.approveStatus = c.approve;
    s.assignStatus = c.assign;
    s.open(kPersons);
    auto& d = *s.screen;
    EXPECT_EQ(d.readOnly(), c.readOnly);
    EXPECT_EQ(s.h.isVisible(&d.remarkView()), !c.readOnly);
    EXPECT_EQ(s.h.isVisible(&d.recheckView()), !c.readOnly);
    EXPECT_EQ(s.h.isVisible(&d.completeRepairBtn()), c.complete);
    EXPECT_EQ(s.h.isVisible(&d.applyTransferBtn()), !c.readOnly);
    // The title is compared in the read-only rows too, where the button itself is hidden.
    EXPECT_EQ(d.applyTransferBtn().titleForState(ui::StateNormal), c.transferTitle);
    EXPECT_EQ(d.transferInfoViewHeight()->constant(), c.transferHeight);
    EXPECT_EQ(s.h.isVisible(&d.transferInfoView()), c.transferHeight > 0);
    // Read-only mode also collapses the space of the bottom bar, the remark, the recheck row and
    // the photos; hidden views with their old heights would leave gaps.
    if (c.readOnly) {
      for (const auto& zero : {d.bottomBtnHeight(), d.remarkViewHeightConst(),
                               d.recheckViewHeight(), d.afterImagesHeightConst()})
        EXPECT_EQ(zero->constant(), 0);
    } else if (!c.complete) {
      // The remaining button spans the whole bar.
      EXPECT_DOUBLE_EQ(d.applyTransferBtn().frame().width(), d.view()->bounds().width());
    }
  }
}

TEST(PLProblemRepairDetailViewController, WithoutRecheckPersonsOnlyARevertGoesAhead) {
  const char* kEmpty = PLProblemRepairDetailViewController::kNoRecheckPerson;
  {
    // The inner block ends this scene before the AP07 one is built. Both write their role to the
    // same shared user, so two living scenes would disturb each other.
    RepairScene s("AP02");
    s.open(kNoPersons);
    EXPECT_EQ(s.screen->recheckMan().text(), "未填写");
    // The range-for deduces one element type for the braced list, so the buttons are cast to the
    // common base ui::View*.
    for (ui::View* control :
         {&s.screen->recheckView(), static_cast<ui::View*>(&s.screen->completeRepairBtn()),
          static_cast<ui::View*>(&s.screen->applyTransferBtn())}) {
      // All three rounds expect the same text. Time moves on before each tap, since a toast left
      // from the previous round could otherwise satisfy the check.
      s.h.advance(3);
      s.h.tap(control);
      s.h.pump();
      EXPECT_EQ(s.h.toast(), kEmpty);
      EXPECT_EQ(s.nav->topViewController(), s.screen.get());
    }
    EXPECT_TRUE(s.h.backend.requests(kFinish).empty());
  }
  RepairScene s("AP07");
  s.open(kNoPersons);
  // For AP07 the same button means revert, which names no recheck engineer, so the empty person
  // list does not block it.
  s.h.tap(&s.screen->applyTransferBtn());
  s.h.pump();
  EXPECT_EQ(s.h.alertMessage(), "是否将问题退回承建商楼号长？");
  s.h.tapAlert("确认");
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kRevert).size(), 1u);
}

// Runs one complete finish per case in a fresh scene, from choosing the engineer to leaving the
// screen. Sending "4" proves that the choice is used, because the first person in the list has id
// 3.
TEST(PLProblemRepairDetailViewController, AFinishSendsRemarkEngineerAndOnlyItsOwnPhotoKeys) {
  struct Case {
    const char* name;
    const char* remark;
    int photos;
    const char* sentRemark;
  };
  const Case cases[] = {
      {"nothing entered", "", 0, "无"},
      {"a remark and two photos", "已修补", 2, "已修补"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RepairScene s;
    s.open(kPersons);
    // The second recheck person is chosen.
    s.h.tap(&s.screen->recheckView());
    s.h.advance(0.6);
    auto* chooser =
        dynamic_cast<PLProblemChooseEngineerViewController*>(s.nav->topViewController());
    ASSERT_NE(chooser, nullptr);
    // Rows count from 0, so row 1 in section 0 is the second person.
    s.h.tapRow(chooser->tableView().get(), ui::IndexPath::forRow(1, 0));
    s.h.advance(0.6);
    // Tapping a row closes the chooser by itself; no separate confirmation is needed.
    ASSERT_EQ(s.nav->topViewController(), s.screen.get());
    EXPECT_EQ(s.screen->recheckMan().text(), "钱七");

    // Looks at the first character only: an empty remark ends at once and nothing is typed, which
    // leaves the field untouched for the "无" case.
    if (*c.remark) s.h.type(&s.screen->remarkView().textView(), c.remark);
    std::vector<ui::ImagePtr> photos;
    for (int i = 0; i < c.photos; ++i) photos.push_back(testPicture(10, 10, false));
    s.screen->afterImagesView().setPhotosArray(photos);
    s.finish();

    const auto sent = s.h.backend.requests(kFinish);
    ASSERT_EQ(sent.size(), 1u);
    const auto body = sent.at(0).json();
    EXPECT_EQ(body.value("problemIds", ""), "88");
    EXPECT_EQ(body.value("recheckEngineerIds", ""), "4");
    EXPECT_EQ(body.value("remarks", ""), c.sentRemark);
    if (c.photos == 0) {
      EXPECT_FALSE(body.contains("imageUrls"));
    } else {
      // The uploads finish in any order: the keys sent are the ones stored.
      std::vector<std::string> urls;
      // Reading up to each comma turns "k1,k2" into k1 and k2.
      std::istringstream sentKeys(body.value("imageUrls", ""));
      for (std::string url; std::getline(sentKeys, url, ',');) urls.push_back(url);
      const auto stored = s.storage.keys();  // sorted
      ASSERT_EQ(stored.size(), static_cast<size_t>(c.photos));
      std::sort(urls.begin(), urls.end());
      EXPECT_EQ(urls, stored);
      for (const auto& key : stored) EXPECT_EQ(key.rfind("new/houseInspection/problem/", 0), 0u);
    }
    EXPECT_EQ(s.h.toast(), "整改完成");
    EXPECT_EQ(s.refreshes, 1);
    // The screen must have been left. Which screen follows is not checked, since the scene pushes
    // the detail directly and not from a list.
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
  }
}

TEST(PLProblemRepairDetailViewController, FailuresOfTheFinishKeepTheScreen) {
  struct Case {
    const char* name;
    bool uploadFails;
    const char* toast;
  };
  const Case cases[] = {
      {"the upload fails", true, ""},
      {"the server refuses", false, "提交失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RepairScene s;
    s.open(kPersons);
    if (c.uploadFails) s.storage.failPut(1, 500);
    // The refusal is registered in both cases. When the upload fails it must stay unused, which
    // the empty toast and the request count of 0 confirm.
    s.h.backend.reply(kFinish, R"({"success":0,"error":"提交失败"})");
    s.screen->afterImagesView().setPhotosArray({testPicture(10, 10, false)});
    s.finish();
    EXPECT_EQ(s.h.backend.requests(kFinish).size(), c.uploadFails ? 0u : 1u);
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.refreshes, 0);
    EXPECT_EQ(s.nav->topViewController(), s.screen.get());
    // The chosen photo is still in the grid, so the user can try again without picking it anew.
    EXPECT_EQ(s.screen->afterImagesView().photosArray().size(), 1u);
  }
}

TEST(PLProblemRepairDetailViewController, ARevertAsksFirstAndOnlyConfirmationSends) {
  RepairScene s("AP07");
  s.open(kPersons);
  s.h.tap(&s.screen->applyTransferBtn());
  s.h.pump();
  // The order matters as well as the texts: cancel comes first, confirm second.
  EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "确认"}));
  s.h.tapAlert("取消");
  s.settle();
  EXPECT_TRUE(s.h.backend.requests(kRevert).empty());
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());

  // Lets the cancelled alert finish closing before the button is tapped a second time.
  s.h.advance(0.6);
  s.h.tap(&s.screen->applyTransferBtn());
  s.h.pump();
  s.h.tapAlert("确认");
  s.settle();
  s.h.advance(0.6);
  const auto sent = s.h.backend.requests(kRevert);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.at(0).method, "GET");
  EXPECT_NE(sent.at(0).target.find("problemIds=88"), std::string::npos);
  EXPECT_NE(s.nav->topViewController(), s.screen.get());
  // The caller is told exactly once, although the button was tapped twice, because the cancelled
  // round sent nothing.
  EXPECT_EQ(s.reverted, 1);
  EXPECT_TRUE(s.h.backend.requests(kFinish).empty());
}

// Only a result says the problem went back: an answer without one leaves the screen as it was,
// its indicator gone, so the user may revert again.
TEST(PLProblemRepairDetailViewController, ARevertAnsweredWithoutAResultKeepsTheScreenUsable) {
  // Five shapes of "no result": absent, null, an empty object, an empty array and an empty string.
  // All carry success 1, so the success flag alone must not close the screen.
  for (const char* answer :
       {R"({"success":1})", R"({"success":1,"result":null})", R"({"success":1,"result":{}})",
        R"({"success":1,"result":[]})", R"({"success":1,"result":""})"}) {
    SCOPED_TRACE(answer);
    RepairScene s("AP07");
    s.open(kPersons);
    s.h.backend.reply(kRevert, answer);
    s.h.tap(&s.screen->applyTransferBtn());
    s.h.pump();
    s.h.tapAlert("确认");
    s.settle();
    s.h.advance(0.6);
    EXPECT_EQ(s.h.backend.requests(kRevert).size(), 1u);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.nav->topViewController(), s.screen.get());
    EXPECT_EQ(s.reverted, 0);

    // The second attempt runs in the same scene. The request count therefore rises to 2 while
    // reverted reaches only 1, which shows that the first attempt left the button working and
    // reported nothing.
    s.h.backend.reply(kRevert, R"({"success":1,"result":"ok"})");
    s.h.tap(&s.screen->applyTransferBtn());
    s.h.pump();
    s.h.tapAlert("确认");
    s.settle();
    s.h.advance(0.6);
    EXPECT_EQ(s.h.backend.requests(kRevert).size(), 2u);
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
    EXPECT_EQ(s.reverted, 1);
  }
}

TEST(PLProblemRepairDetailViewController, ATransferOpensTheUnitChooserForThisProblem) {
  RepairScene s("AP02");
  s.open(kPersons);
  s.h.tap(&s.screen->applyTransferBtn());
  s.h.advance(0.6);
  auto* chooser = dynamic_cast<PLSelectionWithNetViewController*>(s.nav->topViewController());
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isTransfer());
  // No engineer was chosen here, so 3 is the id of the first recheck person in the answer. orderId
  // carries the screen's problemId.
  EXPECT_EQ(chooser->approverId(), 3);
  EXPECT_EQ(chooser->orderId(), 88);
  EXPECT_EQ(chooser->placeHolder(), "请输入转交单位名称");
}

TEST(PLProblemRepairDetailViewController, TheHistoryOpensForThisProblem) {
  RepairScene s;
  s.open(kPersons);
  s.h.tap(s.screen->rightButton());
  s.h.advance(0.6);
  auto* history = dynamic_cast<PLProblemRepairHistoryViewController*>(s.nav->topViewController());
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->problemId, 88);
}

TEST(PLProblemRepairDetailViewController, ADetailAfterLeavingChangesNothing) {
  RepairScene s;
  FakeBackend::Reply late;
  late.body = kPersons;
  // The answer is held until release() is called, which fixes the order of events: request sent,
  // screen left, answer delivered.
  const auto held = s.h.backend.holdOnce(kRepairDetail, late);
  // make() is pushed directly because open() would register an ordinary reply and settle before
  // returning.
  s.screen = s.push(s.make());
  // Leaving before the request has arrived would test something else, so the test first waits
  // until the back-end holds it.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.back(*s.screen);
  s.h.backend.release(held);
  s.settle();
  // The scene's shared pointer keeps the controller alive after it has left the stack, so its
  // label can still be read. Empty text shows that the late answer was dropped.
  EXPECT_EQ(s.screen->descriptLabel().text(), "");
  EXPECT_EQ(s.screen->rightNowMan(), nullptr);
  EXPECT_FALSE(s.loadingShown());
}

}  // namespace
