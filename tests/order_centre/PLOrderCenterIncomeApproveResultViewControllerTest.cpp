// The income-change approval result as an engineer opens it, against the fake back-end and
// object storage: what each status shows, where the values and photos land, a failed load,
// revoking a pending application, and the room kept for the bottom button.
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/FileSystem.h"
#include "platform/os/NotificationCenter.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kResult = "app/scramble/appQueryCsGrabEarningsChangingTasks";
constexpr const char* kRevoke = "app/scramble/revocationEarningsChange";

// Pastes the text in as it stands, so the argument has to be valid JSON by itself: ok("true")
// gives {"success":1,"result":true}.
std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// A decided result whose status member is the given JSON text ("" leaves the member out).
std::string resultWithStatus(const std::string& status) {
  std::string members = R"("reasonsChange":"多换水管","oldProblemNameStr":"厨房-漏水",)"
                        R"("afterProblemNameStr":"厨房-换管","approvers":"王经理",)"
                        R"("approvalNote":"情况属实","taskId":"T9","imgList":[])";
  // The quotes belong to the argument: R"("1")" sends the string "1", R"("")" sends an empty
  // string, and null sends a JSON null. An empty C++ string is what drops the member.
  if (!status.empty()) members += R"(,"approvalStatus":)" + status;
  return ok("{" + members + "}");
}

// The constructor sets up storage and a willing answer to revoking; open() then supplies the
// load's answer and shows the screen. A test that wants a refusal overrides the kRevoke reply
// after that.
struct ResultScene : MissionScreenScene {
  ResultScene() {
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kRevoke, ok("true"));
    changes.observe(PLMissionSomethingChangedNotification, [this](const os::Notification& n) {
      ++changed;
      changeObject = n.object;
    });
  }
  // This body runs before the members are destroyed, so whatever the extra second sets off still
  // finds the storage and the screen alive.
  ~ResultScene() { h.advance(1); }

  // The answer is registered before the push because showing the screen starts the load. The plain
  // controller underneath gives a successful revoke a screen to go back to.
  void open(const std::string& answer) {
    h.backend.reply(kResult, answer);
    push(std::make_shared<ui::ViewController>());
    screen = std::make_shared<PLOrderCenterIncomeApproveResultViewController>();
    // Set ahead of the push, since the load's query carries it (progressId=P6).
    screen->setProgressId(std::string("P6"));
    push(screen);
    settle();
    h.pump();
  }
  // A row without a label reads "?", so expecting "" also proves that the label exists.
  std::string value(long tag) {
    auto* label = screen->valueLabel(tag);
    return label ? label->text() : "?";
  }
  // Both conditions count: the button object exists even when it was not added to the screen, and
  // then it has no superview.
  bool revokeShown() {
    auto button = screen->repealApplyforBtn();
    return button->superview() && h.isVisible(button.get());
  }
  ui::ViewController* top() { return nav->topViewController(); }

  FakeObjectStorage storage;
  std::shared_ptr<PLOrderCenterIncomeApproveResultViewController> screen;
  os::ObserverBag changes;
  int changed = 0;
  // Written by the observer alone, so it is worth checking once changed has gone up.
  os::Value changeObject;
};

TEST(PLOrderCenterIncomeApproveResultViewController, EachStatusHasItsTextAndOnlyPendingRevokes) {
  struct Case {
    const char* status;  // JSON text of the member, "" for none
    std::string text;
    bool revoke;
  };
  // "0", "1" and "2" are decided and offer no revoking. An empty, absent or null status means
  // pending. The unknown "7" gets an empty text and no button, so it must not fall through to
  // pending.
  const Case cases[] = {
      {R"("0")", "拒绝", false}, {R"("1")", "同意", false}, {R"("2")", "撤销申请", false},
      {R"("")", "审批中", true}, {"", "审批中", true},      {"null", "审批中", true},
      {R"("7")", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.status ? c.status : "(missing)");
    // A fresh scene per case keeps one case's screen and toast out of the next.
    ResultScene s;
    s.open(resultWithStatus(c.status));
    EXPECT_EQ(s.value(5), c.text);
    EXPECT_EQ(s.revokeShown(), c.revoke);
    EXPECT_EQ(s.h.toast(), "");
  }
}

// The answer lists B.png before A.png, so a screen that sorted its photos by name would fail here.
TEST(PLOrderCenterIncomeApproveResultViewController, ValuesFillTheirRowsAndPhotosKeepTheirOrder) {
  ResultScene s;
  s.open(ok(R"({"reasonsChange":"多换水管","oldProblemNameStr":"厨房-漏水",)"
            R"("afterProblemNameStr":"厨房-换管","approvers":"王经理、李主管",)"
            R"("approvalStatus":"1","approvalNote":"情况属实，同意变更","taskId":"T9",)"
            R"("imgList":[{"imgUrl":"new/snatch/B.png"},{"imgUrl":"new/snatch/A.png"}]})"));
  const auto asked = s.h.backend.lastRequest(kResult);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->method, "GET");
  EXPECT_EQ(asked->query, "progressId=P6");
  const std::vector<std::string> shown = {s.value(1), s.value(2), s.value(3),
                                          s.value(4), s.value(5), s.value(6)};
  EXPECT_EQ(shown, (std::vector<std::string>{"多换水管", "厨房-漏水", "厨房-换管", "王经理、李主管",
                                             "同意", "情况属实，同意变更"}));
  // Looks up the row titles and two of the values by their text, which the lookup by tag above
  // does not cover for titles.
  for (const char* text : {"申请原因", "变更前问题", "变更后问题", "审批人", "审批状态", "审批意见",
                           "多换水管", "同意"})
    EXPECT_NE(s.h.label(text), nullptr) << text;
  EXPECT_EQ(s.screen->photosView().paths(),
            (std::vector<std::string>{"new/snatch/B.png", "new/snatch/A.png"}));
}

// A failed load also leaves the screen without a status, yet that must not be taken for pending:
// the button stays off. The rows and their titles are still built, just with empty values.
TEST(PLOrderCenterIncomeApproveResultViewController, AFailedLoadShowsOnlyItsToast) {
  ResultScene s;
  s.open(R"({"success":0,"error":"审批记录不存在"})");
  EXPECT_EQ(s.h.toast(), "审批记录不存在");
  for (long tag = 1; tag <= 6; ++tag) EXPECT_EQ(s.value(tag), "") << tag;
  EXPECT_FALSE(s.screen->repealApplyforBtn()->superview());
  EXPECT_TRUE(s.screen->photosView().paths().empty());
  EXPECT_NE(s.h.label("申请原因"), nullptr);
}

TEST(PLOrderCenterIncomeApproveResultViewController, RevokingSendsTheOrderAndGoesBackOnSuccess) {
  ResultScene s;
  s.open(resultWithStatus(""));
  ASSERT_TRUE(s.revokeShown());

  // Refused: the toast, and the button stays for another try.
  s.h.backend.reply(kRevoke, R"({"success":0,"error":"已审批，不能撤销"})");
  EXPECT_EQ(s.tapForToast(s.screen->repealApplyforBtn().get()), "已审批，不能撤销");
  EXPECT_TRUE(s.revokeShown());
  EXPECT_EQ(s.top(), s.screen.get());
  // A refusal changes nothing on the server, so other screens must not be told.
  EXPECT_EQ(s.changed, 0);

  s.h.backend.reply(kRevoke, ok("true"));
  EXPECT_EQ(s.tapForToast(s.screen->repealApplyforBtn().get()), "撤销申请成功");
  EXPECT_EQ(s.changed, 1);
  EXPECT_TRUE(s.changeObject.is_null());
  EXPECT_NE(s.top(), s.screen.get());
  // Three screens were stacked: the root, the plain controller and the result. Going back one
  // leaves two.
  EXPECT_EQ(s.nav->viewControllers().size(), 2u);
  // Holds the refused and the accepted attempt. Both must name T9, the taskId from the loaded
  // answer, not the progress id P6 the screen was opened with.
  const auto requests = s.h.backend.requests(kRevoke);
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.query, "invalid=1&orderId=T9");
  }
}

// The scroll view ends 60 above the bottom whether or not the 56 high button is there. With a
// height of 600 it ends at 540 and the button starts at 544.
TEST(PLOrderCenterIncomeApproveResultViewController, TheBottomRoomIsKeptWithOrWithoutTheButton) {
  for (const char* status : {"", R"("1")"}) {
    SCOPED_TRACE(*status ? status : "(missing)");
    ResultScene s;
    s.open(resultWithStatus(status));
    const ui::Rect area = s.screen->plView()->bounds();
    EXPECT_EQ(s.screen->scrollView().frame(), ui::Rect(0, 0, area.width(), area.height() - 60));
    // Status "1" is decided and has no button on screen, so its frame is checked for the pending
    // case alone.
    if (*status) continue;
    EXPECT_EQ(s.screen->repealApplyforBtn()->frame(),
              ui::Rect(0, area.height() - 56, area.width(), 56));
  }
}

TEST(PLOrderCenterIncomeApproveResultViewController, ImageKeysStayInsideTheFilesFolder) {
  ResultScene s;
  const os::Data png = ui::Image::filled(ui::Color::redColor(), {8, 8})->pngData();
  s.storage.putObject("new/snatch/A.png", std::string(png.begin(), png.end()));
  const std::string files = PLCurrentUserFilesPath();
  // Where "../escaped.png" would land if it were simply joined to the files folder: one level up.
  const std::string outside = os::fs::join(os::fs::parent(files), "escaped.png");
  s.open(ok(R"({"approvalStatus":"1","taskId":"T9","imgList":[)"
            R"({"imgUrl":"../escaped.png"},{"imgUrl":"new/snatch/A.png"}]})"));
  // The good key comes second in the list, so its file arriving shows that the bad key before it
  // did not stop the downloads. It also keeps the checks below from passing merely because nothing
  // was fetched yet.
  EXPECT_TRUE(s.waitFor([&] { return os::fs::exists(os::fs::join(files, "new/snatch/A.png")); }));
  s.settle();
  EXPECT_FALSE(os::fs::exists(outside));
  // The bad key must not even be asked for, so it has to be dropped before the request and not
  // just when the file is written.
  for (const auto& r : s.storage.requests()) EXPECT_EQ(r.key.find(".."), std::string::npos);
}

TEST(PLOrderCenterIncomeApproveResultViewController, IsMadeByName) {
  ResultScene s;
  auto made = os::ClassRegistry::shared().create<PLOrderCenterIncomeApproveResultViewController>(
      "PLOrderCenterIncomeApproveResultViewController");
  ASSERT_NE(made, nullptr);
  // Creation by name passes no arguments, so the id is unset until the opener gives it.
  EXPECT_FALSE(made->progressId());
}

}  // namespace
