// The postponement application driven as a person fills it in, against the fake back-end and
// object storage: when it may be sent, the approver and time choices, what the application
// carries with and without photos, and what failures leave behind.
#include "missions/detail/postponement/PLMissionUnhandleApprovalViewController.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "foundation/media/PLColor.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"
#include "tests/support/ui/MarkedButton.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kSubmit = "cs/task/intNewNoProcessingExamine";
constexpr const char* kAddressBook = "cs/task/queryAddressBook";
constexpr double kDecember15At1000 = 1797300000;        // 2026-12-15 10:00 in Shanghai
constexpr double kDecember31At2358In2037 = 2145887880;  // 2037-12-31 23:58 in Shanghai
constexpr const char* kOneApprover = R"({"approverList":[{"email":"wang@pl.cn","name":"王经理"}]})";

// The result is spliced in unquoted, so it must already be JSON text: ok("{}") gives
// {"success":1,"result":{}}.
std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// Holds one postponement form with its scripted back-end, its storage and the mission it is opened
// for. Construction scripts an answer with one approver and an accepted submission. A test may
// then replace replies or edit `detail`, and must do so before open(), which builds the screen
// from `detail` and waits for its first answers. After that the helpers act on the live form.
struct ApplicationScene : MissionScreenScene {
  ApplicationScene() {
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kSubmit, ok(R"({"id":"9"})"));
    h.backend.reply(kAddressBook, ok(kOneApprover));
    // Counts the change notifications, so a test can tell an application that was announced from
    // one that was refused, and one announcement from two.
    changes.observe(PLMissionSomethingChangedNotification,
                    [this](const os::Notification&) { ++changed; });
    detail = PLMissionDetailInfoModel::model();
    detail->orderId = "1001";
    detail->orderTitle = "漏水";
    detail->stageName = "一期";
  }

  void open(bool grabbed = false, double now = kDecember15At1000) {
    // The clock is set before the screen exists, so whatever the form or its picker derives from
    // the current time starts from the chosen moment.
    os::Clock::setVirtualNow(now);
    // Only the two named moments are known here: any time other than the December 2026 one is
    // taken to lie in 2037. A third moment needs its own year, or chooseTime() will turn the year
    // wheel to the wrong row.
    nowYear = now == kDecember15At1000 ? 2026 : 2037;
    // A plain screen goes underneath so that the form has something to return to. After a
    // successful submission top() is then no longer `screen`.
    push(std::make_shared<ui::ViewController>());
    screen = std::dynamic_pointer_cast<PLMissionUnhandleApprovalViewController>(
        ui::Storyboard::storyboardWithName("MissionDetail")
            ->instantiateViewControllerWithIdentifier("PLMissionUnhandleApprovalViewController"));
    // The mission is handed over before the push, because opening the form already asks for the
    // approvers of this order id.
    screen->orderId = detail->orderId;
    screen->taskInfoModel = detail;
    screen->isGrabOrderMission = grabbed;
    push(screen);
    settle();
  }
  ui::ViewController* top() { return nav->topViewController(); }
  PLMissionUnHandleAScrollView& form() { return screen->scrollView(); }
  // The index counts from zero within the single section used here. Index 1 is the reason shown as
  // "备货" and sent as "ZBY12".
  void chooseReason(size_t index) { h.tapItem(&form().buttonsCollectction(), {0, int64_t(index)}); }
  // Finds a tappable row of the form by its tag, or gives null when no row carries it.
  ui::View* row(long tag) {
    for (auto& view : form().tapViews())
      if (view->tag() == tag) return view.get();
    return nullptr;
  }
  // Turns the wheels to the time and confirms.
  void chooseTime(int year, int month, int day, int hour, int minute) {
    h.tap(row(PLMissionUnHandleAScrollView::kActivationTimeRowTag));
    auto* picker = h.find<PLSelectTimeDatePickerView>();
    // ASSERT_NE leaves only this helper, not the calling test, which goes on without a chosen
    // time.
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleNameLab().text(), "选择时间");
    // The first year moves with the clock: opened in 2026 the wheel starts at 1845, and opened in
    // 2037 at 1856, so 2038 is then row 182.
    const int firstYear = nowYear - 181;  // the wheel's first year
    // Wheel rows count from zero, while months and days count from one; hours and minutes are
    // their own row numbers. For 2026-12-16 09:30 the rows are 181, 11, 15, 9 and 30, in the order
    // of the wheels.
    const int rows[] = {year - firstYear, month - 1, day - 1, hour, minute};
    for (int64_t wheel = 0; wheel < 5; ++wheel)
      h.turnWheel(&picker->pickerView(), rows[wheel], wheel);
    h.tap(&picker->chooseButton());
    h.advance(0.5);
  }
  // The usual choice lies a day after the default opening time, so it suits a form opened with the
  // default clock and not one opened in 2037.
  void chooseTime() { chooseTime(2026, 12, 16, 9, 30); }
  void explain(const std::string& text) {
    h.type(&form().markTextView().textView(), text);
    h.endEditing();
  }
  // Gives the three answers a person must enter. The approver is not among them: it comes from the
  // address book on opening, so this completes the form only if that list had someone in it or the
  // mission was grabbed.
  void fillIn() {
    chooseReason(1);
    chooseTime();
    explain("业主出差");
  }
  // Replaces the form's photos instead of adding to them. The pictures differ in their first
  // measure (20, 30, 40 and so on), so no two are the same image.
  void addPhotos(int n) {
    std::vector<ui::ImagePtr> photos;
    for (int i = 0; i < n; ++i) photos.push_back(testPicture(20 + 10 * i, 20, false));
    form().problemImages().setPhotosArray(photos);
  }
  std::string submit() {
    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value. A
    // disabled button is therefore reported and tapped all the same.
    EXPECT_TRUE(screen->approval().isEnabled());
    return tapForToast(&screen->approval());
  }
  // Gives the body of the latest submission only, or nothing if none reached the back-end. After
  // several attempts the earlier bodies have to be looked up through the request list.
  std::optional<os::Value> sent() {
    auto request = h.backend.lastRequest(kSubmit);
    if (!request) return std::nullopt;
    return request->json();
  }

  FakeObjectStorage storage;
  std::shared_ptr<PLMissionDetailInfoModel> detail;
  std::shared_ptr<PLMissionUnhandleApprovalViewController> screen;
  os::ObserverBag changes;
  int changed = 0;
  // The year of the virtual clock, from which chooseTime() works out the year wheel's first row.
  int nowYear = 2026;
};

// Each refused case but the last takes a single answer away from a complete form, so a button
// wrongly enabled points at the answer that was not checked. The grabbed case lacks an approver
// too and must still be enabled.
TEST(PLMissionUnhandleApprovalViewController, SubmittingNeedsEveryAnswer) {
  struct Case {
    const char* name;
    bool grabbed;
    bool approvers;
    bool reason;
    bool time;
    bool explanation;
    bool enabled;
  };
  const Case cases[] = {
      {"all given", false, true, true, true, true, true},
      {"grabbed without approver", true, false, true, true, true, true},
      {"no approver", false, false, true, true, true, false},
      {"no reason", false, true, false, true, true, false},
      {"no time", false, true, true, false, true, false},
      {"no explanation", false, true, true, true, false, false},
      {"nothing yet", false, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the answers of one from completing the form of the next.
    ApplicationScene s;
    // Replaces the scripted approver before open(), which is when the list is fetched.
    if (!c.approvers) s.h.backend.reply(kAddressBook, ok(R"({"approverList":[]})"));
    s.open(c.grabbed);
    if (c.reason) s.chooseReason(2);
    if (c.time) s.chooseTime();
    if (c.explanation) s.explain("说明");
    EXPECT_EQ(s.screen->approval().isEnabled(), c.enabled);
  }
}

TEST(PLMissionUnhandleApprovalViewController, AGrabbedMissionAsksForNoApprover) {
  ApplicationScene s;
  s.open(true);
  EXPECT_TRUE(s.h.backend.requests(kAddressBook).empty());
  EXPECT_FALSE(s.h.isVisible(&s.screen->approvalView()));
  // The approver row is collapsed as well as hidden, so it leaves no gap; with an approver needed
  // the same constraint is 56.
  EXPECT_EQ(s.screen->propertyManHeightConst(), 0);
  EXPECT_EQ(s.screen->approval().titleForState(ui::StateNormal), "确定");
  expectMarkBesideTitle(s.screen->approval(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
  s.fillIn();
  EXPECT_EQ(s.submit(), "发起成功");
  const auto body = s.sent();
  ASSERT_TRUE(body);
  // The approver and photo keys must be absent, not sent empty. The full comparison below would
  // catch them too, but this loop names the offending key.
  for (const char* key : {"approverEmail", "approverName", "approverId", "imgUrl"})
    EXPECT_FALSE(body->contains(key)) << key;
  // Comparing the whole body makes any additional key fail. The reason travels as its code, and
  // the time gains ":00" because the picker has no wheel for seconds.
  EXPECT_EQ(*body, (os::Value{{"orderId", "1001"},
                              {"sponsor", "A1"},
                              {"notDealExplain", "业主出差"},
                              {"notDealReason", "ZBY12"},
                              {"autoActiveDate", "2026-12-16 09:30:00"}}));
}

// What the screen draws around the form: the decision button's picture kept inside its place in
// the navigation bar, the reason caption inset from the edge as the rows' captions are, and the
// submit bar of a mission that needs an approver carrying its title beside its mark.
TEST(PLMissionUnhandleApprovalViewController, TheBarsAndCaptionsStayInTheirPlaces) {
  ApplicationScene s;
  s.open();
  auto& decision = s.screen->decisionButton();
  const ui::Rect picture = decision.imageView().convertRectTo(decision.imageView().bounds(), nullptr);
  const ui::Rect place = decision.convertRectTo(decision.bounds(), nullptr);
  EXPECT_EQ(place.size, (ui::Size{32, 32}));
  // The far corner is drawn in by 0.001 so that a picture filling its place exactly passes, even
  // where a point on the far edge counts as outside.
  EXPECT_TRUE(place.contains(picture.origin) &&
              place.contains({picture.maxX() - 0.001, picture.maxY() - 0.001}));

  ui::Label* caption = s.h.label("暂不处理原因");
  ASSERT_NE(caption, nullptr);
  ui::Label* rowCaption = s.h.label("自动激活时间");
  ASSERT_NE(rowCaption, nullptr);
  // Both left edges are converted to the same outer coordinates, since frames of labels in
  // different parents cannot be compared directly.
  EXPECT_EQ(caption->convertRectTo(caption->bounds(), nullptr).minX(),
            rowCaption->convertRectTo(rowCaption->bounds(), nullptr).minX());

  EXPECT_EQ(s.h.button("提交"), &s.screen->approval());
  EXPECT_TRUE(s.h.isVisible(&s.screen->approval().titleLabel()));
  expectMarkBesideTitle(s.screen->approval(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
  s.fillIn();
  EXPECT_EQ(s.submit(), "发起成功");
}

TEST(PLMissionUnhandleApprovalViewController, TheFirstApproverIsChosenAndAnotherCanBe) {
  ApplicationScene s;
  s.h.backend.reply(kAddressBook, ok(R"({"approverList":[{"email":"wang@pl.cn","name":"王经理"},)"
                                     R"({"email":"li@pl.cn","name":"李主管"}]})"));
  s.open();
  auto query = s.h.backend.lastRequest(kAddressBook);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->query, "orderId=1001&type=0");
  EXPECT_EQ(s.form().approvalMan().text(), "王经理");
  EXPECT_EQ(s.form().approvalMan().textColor(), PLColorFromHex(PLGray666Hex));
  EXPECT_EQ(s.screen->propertyManHeightConst(), 56);

  s.h.tap(s.row(PLMissionUnHandleAScrollView::kApproverRowTag));
  s.h.advance(0.6);
  auto* chooser = s.h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->type, 3);
  // An approver is identified by email, so the chooser receives the current one's address in
  // `engineerId` and can start from that person.
  EXPECT_EQ(chooser->engineerId, "wang@pl.cn");
  s.h.tapRow(chooser->tableView().get(), {0, 1});
  s.h.advance(0.6);
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.form().approvalMan().text(), "李主管");

  // The rest of the form is filled in after the approver was changed, so the checks below also
  // show that later answers do not bring back the first approver.
  s.fillIn();
  EXPECT_EQ(s.submit(), "发起成功");
  EXPECT_EQ(s.sent()->value("approverEmail", ""), "li@pl.cn");
  EXPECT_EQ(s.sent()->value("approverName", ""), "李主管");
}

TEST(PLMissionUnhandleApprovalViewController, WithoutApproversOrTheirListNoneIsChosen) {
  struct Case {
    const char* name;
    std::string answer;
    std::string toast;
  };
  // An empty list is a valid answer and raises no toast, while a failure shows the server's own
  // error text. Both leave the placeholder in the row.
  const Case cases[] = {{"an empty list", ok(R"({"approverList":[]})"), ""},
                        {"a failure", R"({"success":0,"error":"查询失败"})", "查询失败"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    s.h.backend.reply(kAddressBook, c.answer);
    s.open();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(s.form().approvalMan().text(), "请选择");
    EXPECT_EQ(s.form().approvalMan().textColor(), PLColorFromHex(PLGray999Hex));
    s.fillIn();
    // Everything a person can type or pick is given here, so the missing approver alone keeps the
    // button disabled.
    EXPECT_FALSE(s.screen->approval().isEnabled());
  }
}

TEST(PLMissionUnhandleApprovalViewController, TimesFrom2038OnAreRefusedAndSecondsAreAdded) {
  ApplicationScene s;
  // At 23:58 the last permitted minute, 23:59, is still ahead, so the limit can be tested from
  // both sides one minute apart.
  s.open(false, kDecember31At2358In2037);
  EXPECT_EQ(s.form().willActiveTime().textColor(), PLColorFromHex(PLGray999Hex));
  s.chooseTime(2037, 12, 31, 23, 59);
  EXPECT_EQ(s.form().willActiveTime().text(), "2037-12-31 23:59:00");
  EXPECT_EQ(s.form().willActiveTime().textColor(), PLColorFromHex(PLGray666Hex));
  EXPECT_EQ(s.screen->body()->autoActiveDate, "2037-12-31 23:59:00");
  s.h.advance(3);
  s.chooseTime(2038, 1, 1, 0, 0);
  EXPECT_EQ(s.h.toast(), "最大时间不能大于2038年1月1日");
  // A refused time must not clear the earlier choice: the body to be sent and the label both keep
  // 23:59.
  EXPECT_EQ(s.screen->body()->autoActiveDate, "2037-12-31 23:59:00");
  EXPECT_EQ(s.form().willActiveTime().text(), "2037-12-31 23:59:00");
}

TEST(PLMissionUnhandleApprovalViewController, PhotosGoUpUnderTheirFolderAndTravelJoined) {
  ApplicationScene s;
  s.open();
  s.fillIn();
  s.addPhotos(2);
  EXPECT_EQ(s.submit(), "发起成功");
  const auto puts = s.storage.requests("PUT");
  // The count is asserted because both entries are indexed below.
  ASSERT_EQ(puts.size(), 2u);
  // The name part is generated for each photo, so only its shape can be checked: 32 uppercase
  // hexadecimal digits and ".png" under the folder.
  const std::regex key("new/customerService/notDeal/[0-9A-F]{32}\\.png");
  for (const auto& put : puts) EXPECT_TRUE(std::regex_match(put.key, key)) << put.key;
  const auto body = s.sent();
  ASSERT_TRUE(body);
  // The keys are joined by a bare comma in the order the storage received the photos.
  EXPECT_EQ(body->value("imgUrl", ""), puts[0].key + "," + puts[1].key);
  EXPECT_EQ(body->value("approverEmail", ""), "wang@pl.cn");
  EXPECT_EQ(body->value("approverName", ""), "王经理");
  EXPECT_EQ(s.changed, 1);
  EXPECT_NE(s.top(), s.screen.get());
}

// Makes three attempts on one open form: the upload fails, the application is refused, and then it
// succeeds. State left by one attempt would show up in the next.
TEST(PLMissionUnhandleApprovalViewController, FailuresKeepTheInputAndALaterAttemptSendsOnlyItsOwn) {
  ApplicationScene s;
  s.open();
  s.fillIn();
  s.addPhotos(1);

  // The upload fails: nothing is sent.
  s.storage.failPut(1, 500);
  s.submit();
  EXPECT_FALSE(s.sent());

  // The photo goes up, but the application is refused.
  s.h.backend.reply(kSubmit, R"({"success":0,"error":"审批人已离职"})");
  EXPECT_EQ(s.submit(), "审批人已离职");
  ASSERT_TRUE(s.sent());
  EXPECT_TRUE(s.sent()->contains("imgUrl"));
  // The code exists only in the request, while the form's body keeps the label. If the code were
  // written back, the next attempt would start from "ZBY12" instead of a label it can translate.
  EXPECT_EQ(s.sent()->value("notDealReason", ""), "ZBY12");
  EXPECT_EQ(s.screen->body()->notDealReason, "备货");
  EXPECT_EQ(s.form().buttonsCollectction().currentArray(), std::vector<std::string>{"备货"});
  EXPECT_EQ(s.changed, 0);
  EXPECT_EQ(s.top(), s.screen.get());

  // Without the photo the next attempt carries no keys.
  s.form().problemImages().setPhotosArray({});
  s.h.backend.reply(kSubmit, ok("{}"));
  EXPECT_EQ(s.submit(), "发起成功");
  // The key uploaded during the refused attempt must not travel with this one, which has no photo.
  EXPECT_FALSE(s.sent()->contains("imgUrl"));
  // Two requests for three attempts: the failed upload stopped the first before it reached the
  // back-end.
  EXPECT_EQ(s.h.backend.requests(kSubmit).size(), 2u);
  EXPECT_EQ(s.changed, 1);
}

// With rooms, the first line joins position, product and problem, and the second names the first
// room, with "等房产" added if there are more. An empty list and an absent one both fall back to the
// mission, with its stage on the second line.
TEST(PLMissionUnhandleApprovalViewController, ThePhotosWatermarkNamesTheRoomsOrTheMission) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> rooms;
    std::string watermark;
  };
  const Case cases[] = {
      {"one room", std::vector<std::string>{"1-1-101"}, "厨房-水管-漏水\n1-1-101"},
      {"two rooms", std::vector<std::string>{"1-1-101", "1-1-102"},
       "厨房-水管-漏水\n1-1-101等房产"},
      {"no rooms", std::vector<std::string>{}, "漏水\n一期"},
      {"none given", std::nullopt, "漏水\n一期"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    s.detail->positionName = "厨房";
    s.detail->posProductionName = "水管";
    s.detail->problemName = "漏水";
    s.detail->roomArray = c.rooms;
    s.open(true);
    EXPECT_EQ(s.form().problemImages().houseInformationStr(), c.watermark);
  }
}

TEST(PLMissionUnhandleApprovalViewController, TheBarButtonOpensTheDecisionOfThisMission) {
  ApplicationScene s;
  // The decision screen asks for its data as it opens, so the answer is scripted before the tap.
  s.h.backend.reply("cs/task/query", ok("{}"));
  s.open();
  EXPECT_EQ(s.screen->title(), "暂不处理");
  s.h.tap(&s.screen->decisionButton());
  s.h.advance(0.6);
  auto* decision = s.h.visibleControllerAs<PLMissionUnhandleADetailViewController>();
  ASSERT_NE(decision, nullptr);
  EXPECT_EQ(decision->taskID(), "1001");
  // Lets the requests of the newly opened screen finish before the scene is torn down.
  s.settle();
}

}  // namespace
