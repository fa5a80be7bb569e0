// The recheck detail and its result entry as a recheck engineer uses them, against the fake
// back-end and object store: who may decide, what a decision sends (remark, result, only the
// photos of this submission), where a success returns, failures, the remark limit and the
// activation block.
#include "rectification/PLProblemRecheckDetaiViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "rectification/PLRecheckNotPassViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace {

// The rectification detail is loaded from the same address, so a change to this answer's format
// concerns both detail screens.
constexpr const char* kRecheckDetail = "app/hi/adjust/getHiOrderDetail";
constexpr const char* kRecheckSend = "app/hi/adjust/recheckMore";
constexpr const char* kRecheckRecord =
    R"({"success":1,"result":{"problemTitel":"墙面空鼓","roomInfo":"1栋1单元101",)"
    R"("fixedTime":1764642600000,"fixedPerson":"李四","afterRemarks":"已修补"}})";

// The scene registers itself by address with the process-wide notification center and its callback
// captures this. It therefore has to stay where it was constructed until the destructor has
// removed the observer.
struct RecheckScene : OnlineScreenScene {
  explicit RecheckScene(const std::string& permission = "AP05") {
    // The role lives in the shared user object, not in the screen, so it must be in place before
    // open() creates one. Each scene overwrites the role left by the scene before it.
    PLSingleton::shareInstance().user()->setPermission(permission);
    grantObjectStorage(h.backend, storage);
    // Success is the default answer to a decision. A test that wants a refusal registers another
    // reply before it calls submit().
    h.backend.reply(kRecheckSend, R"({"success":1,"result":{}})");
    os::NotificationCenter::defaultCenter().addObserver(
        this, PLProblemRepairHomeViewController::kNeedRefreshNotification,
        [this](const os::Notification&) { ++refreshes; });
  }
  // The center outlives the scene. Without this removal a later refresh notification would call
  // into a destroyed object.
  ~RecheckScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  // The answer is registered before the screen is pushed, because showing the screen is what asks
  // for it. problemId, batchId and isActivateOrder are likewise set before the push.
  void open(const std::string& answer = kRecheckRecord) {
    h.backend.reply(kRecheckDetail, answer);
    screen = std::dynamic_pointer_cast<PLProblemRecheckDetaiViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("PLProblemRecheckDetaiViewController"));
    screen->problemId = 91;
    screen->batchId = 301;
    screen->isActivateOrder = activation;
    push(screen);
    settle();
  }
  // Opens the result entry by the pass or the not-pass button.
  PLRecheckNotPassViewController* entry(bool pass) {
    // Both buttons lead to the same controller class, so the caller tells the two uses apart by
    // title, remark caption and the result code sent. A null return means another screen is on
    // top, which is why callers assert on it first.
    h.tap(pass ? &screen->passBtn() : &screen->notPassBtn());
    h.advance(0.6);
    auto* made = dynamic_cast<PLRecheckNotPassViewController*>(nav->topViewController());
    if (made) h.advance(0.1);  // the photo grid is set up just after the entry
    return made;
  }
  // Sets the photos directly on the grid, taps submit and waits for the outcome. The ASSERT inside
  // needs a void function, and when it fails it leaves only this helper, not the calling test.
  void submit(PLRecheckNotPassViewController& from, int photos) {
    std::vector<ui::ImagePtr> picked;
    for (int i = 0; i < photos; ++i) picked.push_back(testPicture(10, 10, false));
    from.recheckImageView()->setPhotosArray(picked);
    // One scene may submit twice. After a refused first attempt the list already holds one
    // request, so waiting for "not empty" would end at once; the wait needs a count above the
    // earlier one.
    const auto before = h.backend.requests(kRecheckSend).size();
    h.tap(from.subButton());
    // Two outcomes end the wait: a new decision request, or the loading indicator gone without
    // one. The second covers a failed upload, where no decision is sent.
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return h.backend.requests(kRecheckSend).size() > before || !loadingShown(); }, 10));
    settle();
    h.advance(0.6);
  }
  // Needs at least one recorded decision, since back() is taken from the list without a check.
  os::Value lastSent() { return h.backend.requests(kRecheckSend).back().json(); }

  FakeObjectStorage storage;
  // Read by open(), so it has to be set before that call. Left unset, the screen receives no
  // activation value at all.
  std::optional<std::string> activation;
  std::shared_ptr<PLProblemRecheckDetaiViewController> screen;
  int refreshes = 0;
};

// Permissions arrive as a comma-separated list. "AP02,AP06" may decide while "AP02,AP07" may not,
// so it is AP06 that grants the right, found inside the list and not by comparing the whole
// string.
TEST(PLProblemRecheckDetaiViewController, OnlyRecheckRolesSeeTheDecisionButtons) {
  struct Case {
    const char* permission;
    bool decides;
  };
  for (const auto& c : {Case{"AP01", true}, Case{"AP05", true}, Case{"AP02,AP06", true},
                        Case{"AP02,AP07", false}, Case{"", false}}) {
    SCOPED_TRACE(c.permission);
    RecheckScene s(c.permission);
    s.open();
    EXPECT_EQ(s.h.isVisible(&s.screen->passBtn()), c.decides);
    EXPECT_EQ(s.h.isVisible(&s.screen->notPassBtn()), c.decides);
    // Hiding alone would leave a gap, so the height constraint drops from 56 to 0 as well.
    EXPECT_EQ(s.screen->notPassBtnHeight()->constant(), c.decides ? 56 : 0);
    // The rest of the page is the same for everyone.
    EXPECT_EQ(s.screen->repairMan().text(), "李四");
    // The record's fixedTime is in milliseconds: 1764642600000 is 02:30:00 UTC on 2025-12-02,
    // which is 10:30:00 at UTC+8. The expected text therefore depends on that time zone.
    EXPECT_EQ(s.screen->repairTime().text(), "2025-12-02 10:30:00");
    EXPECT_NE(s.h.label("复验问题详情"), nullptr);
  }
}

TEST(PLProblemRecheckDetaiViewController, APassWithNothingEnteredReturnsToTheHomeBelowDispatch) {
  RecheckScene s;
  // The home loads its lists again once it shows.
  s.h.backend.reply("app/hi/adjust/queryRectificationProblem",
                    R"({"success":1,"result":{"batchId":5,"batchName":"一期","orderList":[]}})");
  s.h.backend.reply("app/hi/adjust/getHiBatchList", R"({"success":1,"result":{}})");
  s.h.backend.reply("api/hi/hiOrder/queryBuildingUnitFloors", R"({"success":1,"result":{}})");
  for (const char* key : {PLProblemSendOrderViewController::kBuilderGuideKey,
                          PLProblemSendOrderViewController::kWorkerGuideKey,
                          PLProblemSendOrderViewController::kEngineerGuideKey})
    os::UserDefaults::standard().setString(key, "1");
  auto home = std::dynamic_pointer_cast<PLProblemRepairHomeViewController>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "PLProblemRepairHomeViewController"));
  ASSERT_NE(home, nullptr);
  auto dispatch = std::make_shared<PLProblemSendOrderViewController>();
  // open() would push the detail straight onto the current stack. Here it must lie above two other
  // screens, so the reply and the fields are set by hand.
  s.h.backend.reply(kRecheckDetail, kRecheckRecord);
  s.screen = std::dynamic_pointer_cast<PLProblemRecheckDetaiViewController>(
      ui::Storyboard::storyboardWithName("HouseOnline")
          ->instantiateViewControllerWithIdentifier("PLProblemRecheckDetaiViewController"));
  s.screen->problemId = 91;
  s.screen->batchId = 301;
  // From bottom to top the stack is root, home, dispatch, detail. With dispatch between home and
  // detail, a plain return by one screen would end on dispatch, so the final check tells the two
  // behaviours apart.
  s.nav->setViewControllers({s.nav->viewControllers().front(), home, dispatch, s.screen}, false);
  s.h.pump();
  s.settle();

  auto* entry = s.entry(true);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(s.h.label("复验通过"), nullptr);
  EXPECT_EQ(entry->textView()->leftLabel().text(), "复验备注(选填)");
  EXPECT_EQ(entry->recheckImageView()->houseInformationStr(), "1栋1单元101");
  s.submit(*entry, 0);
  const auto sent = s.lastSent();
  // The problem goes out as the string "91" although problemId is a number, while batchId stays
  // numeric.
  EXPECT_EQ(sent.value("problemIds", ""), "91");
  EXPECT_EQ(sent.value("batchId", 0), 301);
  // An untouched remark is sent as "无", not as an empty string.
  EXPECT_EQ(sent.value("reinspectionRemark", ""), "无");
  // 11 stands for a pass and 12 for not passed, as the not-passed test below shows.
  EXPECT_EQ(sent.value("recheckResult", 0), 11);
  // Without photos the key is left out entirely; an empty string would fail here.
  EXPECT_FALSE(sent.contains("imageUrls"));
  EXPECT_EQ(s.h.toast(), "复验完成");
  EXPECT_EQ(s.refreshes, 1);
  EXPECT_EQ(s.nav->topViewController(), home.get());
}

TEST(PLProblemRecheckDetaiViewController, NotPassedWithPhotosSendsTheirKeys) {
  RecheckScene s;
  s.open();
  auto* entry = s.entry(false);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(s.h.label("复验不通过"), nullptr);
  EXPECT_EQ(entry->textView()->leftLabel().text(), "复验不通过原因(选填)");
  s.h.type(&entry->textView()->textView(), "仍有空鼓");
  s.submit(*entry, 3);
  const auto sent = s.lastSent();
  EXPECT_EQ(sent.value("recheckResult", 0), 12);
  EXPECT_EQ(sent.value("reinspectionRemark", ""), "仍有空鼓");
  const auto stored = s.storage.keys();
  ASSERT_EQ(stored.size(), 3u);
  // rfind with position 0 can match only at the start, so a result of 0 means the key begins with
  // this prefix.
  for (const auto& key : stored) EXPECT_EQ(key.rfind("new/houseInspection/problem/", 0), 0u);
  std::vector<std::string> sentKeys;
  std::string urls = sent.value("imageUrls", "");
  // Splits at commas and keeps empty pieces. For "k1,k2" the first round takes 0 to 2, the second
  // starts at 3 and ends at the size, 5, and start becomes 6, which ends the loop. A trailing
  // comma would add an empty piece and so fail the comparison with the stored keys.
  for (size_t start = 0, end; start <= urls.size(); start = end + 1) {
    end = urls.find(',', start);
    if (end == std::string::npos) end = urls.size();
    sentKeys.push_back(urls.substr(start, end - start));
  }
  std::sort(sentKeys.begin(), sentKeys.end());
  EXPECT_EQ(sentKeys, stored);
}

TEST(PLProblemRecheckDetaiViewController, AFailedCommitKeepsTheEntryAndItsPhotosStayItsOwn) {
  RecheckScene s;
  s.open();
  auto* entry = s.entry(false);
  ASSERT_NE(entry, nullptr);
  // Only the decision is refused; the object store still accepts the photos. The upload thus
  // succeeds before the commit fails, which is the state the second half of the test starts from.
  s.h.backend.reply(kRecheckSend, R"({"success":0,"error":"复验失败"})");
  s.submit(*entry, 2);
  EXPECT_EQ(s.h.toast(), "复验失败");
  EXPECT_EQ(s.nav->topViewController(), entry);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.refreshes, 0);
  EXPECT_TRUE(s.lastSent().contains("imageUrls"));

  // Back to the detail, then a pass without photos: the earlier upload's keys are not sent.
  s.back(*entry);
  s.h.advance(3);
  s.h.backend.reply(kRecheckSend, R"({"success":1,"result":{}})");
  // The pass opens on the same detail screen that opened the refused entry. Upload keys kept
  // beyond one submission would therefore show up in this request.
  auto* pass = s.entry(true);
  ASSERT_NE(pass, nullptr);
  s.submit(*pass, 0);
  EXPECT_EQ(s.lastSent().value("recheckResult", 0), 11);
  EXPECT_FALSE(s.lastSent().contains("imageUrls"));
}

TEST(PLProblemRecheckDetaiViewController, AFailedUploadSendsNothingAndSaysNothing) {
  RecheckScene s;
  s.open();
  auto* entry = s.entry(true);
  ASSERT_NE(entry, nullptr);
  // The single photo's upload fails, and since the decision follows the uploads, no request may
  // reach the back-end. submit() then returns through the loading indicator going away.
  s.storage.failPut(1, 500);
  s.submit(*entry, 1);
  EXPECT_TRUE(s.h.backend.requests(kRecheckSend).empty());
  EXPECT_EQ(s.h.toast(), "");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.nav->topViewController(), entry);
}

TEST(PLProblemRecheckDetaiViewController, TheRemarkStopsAtThreeHundredCharacters) {
  RecheckScene s;
  s.open();
  auto* entry = s.entry(true);
  ASSERT_NE(entry, nullptr);
  // One character over the limit: of 301 typed characters 300 remain, so the text is cut and not
  // rejected as a whole.
  s.h.type(&entry->textView()->textView(), std::string(301, 'a'));
  EXPECT_EQ(entry->textView()->remarks(), std::string(300, 'a'));
}

TEST(PLProblemRecheckDetaiViewController, AnEmptyActivationRecordShowsNoneEverywhere) {
  RecheckScene s;
  s.activation = "1";
  // The activation object is present but has no fields. The block must still show, with each of
  // its four labels falling back to "无".
  s.open(R"({"success":1,"result":{"problemTitel":"墙面空鼓","activateOrderInfo":{}}})");
  auto& d = *s.screen;
  EXPECT_EQ(d.activeTipViewHeight()->constant(), 32);
  EXPECT_TRUE(s.h.isVisible(&d.activeInfoView()));
  for (ui::Label* none : {&d.activeTimeLabel(), &d.activeReasonLabel(), &d.convenientTimeLabel(),
                          &d.activeRemarkLabel()})
    EXPECT_EQ(none->text(), "无");
  EXPECT_TRUE(d.activeImageView().paths().empty());
  // The photo area is the exception: its own placeholder label stays hidden although there are no
  // photos.
  EXPECT_TRUE(d.activeImageView().hiddenNoneLabel());
}

TEST(PLProblemRecheckDetaiViewController, TheHistoryOpensForThisProblem) {
  RecheckScene s;
  s.open();
  s.h.tap(s.screen->rightButton());
  s.h.advance(0.6);
  auto* history = dynamic_cast<PLProblemRepairHistoryViewController*>(s.nav->topViewController());
  ASSERT_NE(history, nullptr);
  // 91 is the id that open() gave the detail, so the history was handed the problem and not a
  // default value.
  EXPECT_EQ(history->problemId, 91);
}

}  // namespace
