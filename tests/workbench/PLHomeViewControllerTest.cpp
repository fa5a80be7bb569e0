// The engineer's home page against the fake back-end: its rows by role, the three pop-ups and
// when they are due, where every tile, button and function leads, and how its loads answer.
#include "workbench/PLHomeViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/PLPersonalSatisfactionViewController.h"
#include "account/PLPolicyAgreementViewController.h"
#include "analytics/PLOwnerRootViewController.h"
#include "analytics/PLPocketZServeClientViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "missions/list/search/PLMissonWillOvertimeListViewController.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/RefreshHeader.h"
#include "property_files/PLPropertyFileController.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLPersonalDataPenetrationViewController.h"
#include "workbench/PLPersonnalDataTCSSMissionViewController.h"
#include "workbench/PLPersonnalDataWeekColosedMissionViewController.h"
#include "workbench/home/PLEngineerFormReportTableViewCell.h"
#include "workbench/ranking/PLRankingListHomeViewController.h"
#include "workbench/report_forms/PLReportFormsViewController.h"

namespace {

// Loads the home page in a navigation controller over a fake back-end and checks what it shows,
// opens and stores. Given describes the state before the launch, and Home turns it into session
// data, stored defaults and canned replies before it creates the page, because the page reads them
// while loading. Tests then scroll, tap and pull through Home's helpers and look at the visible
// controller, the toast or the defaults. Time is virtual and moves when a test advances it, so
// limits can be checked to the millisecond.
constexpr const char* kOther = "app/home/getOtherData";
constexpr const char* kT0 = "config/trial";
constexpr const char* kReminder =
    "此应用程序没有打开通知权限，可能会影响消息通知\n在“设置-隐私-通知”中开启即可";
// In milliseconds: 10 × 86,400,000.
constexpr int64_t kTenDays = 864000000;
// In milliseconds: 90 × 86,400,000 = 7,776,000,000, which does not fit in 32 bits.
constexpr int64_t kNinetyDays = 7776000000;

std::string envelope(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// The counts all differ, so a figure that lands in the wrong place is noticed. They come both as
// numbers and as text ("2"), and the page has to read either.
const std::string kFigures = R"({"noHandleCount":5,"deliverNum":"2","showGrabSheet":false,
  "workBench":{"orderTimeOut":4,"customersActivate":6},
  "workOrderInformation":{"projectId":"P9","projectName":"北苑"},
  "dataReport":{"reManagementProject":12}})";

// The version is part of the key, so consent stored under another version is not found.
std::string agreementKey() {
  return os::format("agreementReadFlag%@", PLString::versionString());
}

// Uses the same clock text as the app code, turned into a number so that the limits above can be
// subtracted from it.
int64_t now() {
  return os::textIntegerValue(PLString::currentDateTransformToTimeSp());
}

// With the defaults no pop-up is due: consent is stored, notifications are on and no launch count
// exists. A test changes only the fields it is about.
struct Given {
  std::string permission = "AP01";
  std::optional<std::string> companyCode = "C7";
  std::string figures = kFigures;
  // Replaces the whole answer, which allows a failure; figures can only fill the result of a
  // successful one.
  std::optional<std::string> otherReply;  // in place of the figures' envelope
  bool notificationsOn = true;
  bool agreed = true;
  os::Value satisfied;  // "app_satisfied_popinfo"; null: none stored
  // How long before the page loads the survey invitation / the notification reminder was shown.
  std::optional<int64_t> invitedAgo;
  std::optional<int64_t> remindedAgo;
};

struct Home : MissionScreenScene {
  // `before` runs just before the page loads.
  explicit Home(const Given& s = Given(), const std::function<void()>& before = nullptr) {
    // The home service maps its answers on a background queue: inline, they are handled in turn.
    // The sign-in's own write of the user goes first (a read waits for it).
    PLSingleton::shareInstance().user();
    os::DispatchQueue::setInline(true);
    os::Value info{{"accountId", "A1"}, {"permission", s.permission}, {"companyName", "甲物业"}};
    // Without a code the key is left out altogether, not stored as an empty string.
    if (s.companyCode) info["companyCode"] = *s.companyCode;
    PLSingleton::shareInstance().saveUserInfo(info);
    os::PushClient::shared().setNotificationSettingsTypes(
        s.notificationsOn ? static_cast<unsigned>(os::PushAlert) : 0u);
    auto& defaults = os::UserDefaults::standard();
    if (s.agreed) defaults.setString(agreementKey(), "1");
    os::Value satisfied = s.satisfied;
    // Works back from the load time: an invitedAgo of kNinetyDays + 1 stores a moment one
    // millisecond beyond the limit. loadedAt is declared last but has its value before this body
    // runs.
    if (s.invitedAgo) satisfied["popTime"] = loadedAt - *s.invitedAgo;
    defaults.setObject(PLHomeViewController::kSatisfiedPopInfoKey, satisfied);
    if (s.remindedAgo)
      defaults.setInteger(PLHomeViewController::kNoticePopInfoKey, loadedAt - *s.remindedAgo);
    h.backend.reply(kOther, s.otherReply.value_or(envelope(s.figures)));
    h.backend.reply(kT0, envelope(R"({"T0":["C1","C2"]})"));
    // Runs after all the state above is stored, so it can add to it or override it, and the page
    // still sees the result.
    if (before) before();
    home = std::make_shared<PLHomeViewController>();
    nav = std::make_shared<ui::NavigationController>(home);
    h.setRoot(nav);
    settle();
    h.advance(0.5);
  }

  int64_t rows() { return home->tableView().numberOfRowsInSection(0); }
  // A pull from the top of the list.
  void pull() {
    // Called for its scrolling only: an earlier row() may have left the list further down, and the
    // pull has to start at the top.
    row<ui::TableViewCell>(0);
    h.pullToRefresh(&home->tableView());
  }
  // Scrolls the row into view and answers its cell.
  template <typename T>
  T* row(int64_t n) {
    // The row is scrolled into view and laid out first, so that the table has a cell to return.
    // The result is null if the row holds another type of cell, which is why callers check it.
    home->tableView().scrollToRowAtIndexPath(ui::IndexPath::forRow(n, 0),
                                             ui::TableViewScrollPosition::Top, false);
    h.pump();
    return dynamic_cast<T*>(home->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  ui::Button* myDataButton(long tag) {
    auto* cell = row<PLHomeMyDataCell>(1);
    // The tag alone is not enough, since other views on the page may use the same number; the
    // button must also lie inside the row's cell.
    return h.find<ui::Button>(
        [&](const ui::Button& b) { return b.tag() == tag && b.isDescendantOf(cell); });
  }
  // ASSERT_NE needs a void function, and when it fails it leaves only this helper: the calling
  // test carries on.
  void tapFunction(int64_t item) {
    auto* cell = row<PLHomeCommonFunctionTableViewCell>(2);
    ASSERT_NE(cell, nullptr);
    // Answers of the screen opened before may still be on their way; their loading cover or toast
    // would take the tap.
    settle();
    h.tapItem(&cell->cellCollectionView(), ui::IndexPath::forItem(item, 0));
    h.advance(0.5);
  }
  template <typename T>
  T* shown() {
    // Null when the screen on top is of another type, so a test can use it to check both where a
    // tap led and that it led nowhere.
    return h.visibleControllerAs<T>();
  }
  bool invitationShown() { return h.find<PLPersonalSatisfiedPopView>() != nullptr; }
  bool consentShown() { return h.find<PLPolicyPopView>() != nullptr; }

  std::shared_ptr<PLHomeViewController> home;
  const int64_t loadedAt = now();  // the virtual clock stands still until the page has loaded
};

TEST(PLHomeViewController, RowsFollowTheRoleAndShowTheFigures) {
  struct Case {
    std::string permission;
    int64_t rows;
  };
  // A permission may hold several codes in one string, as in "AP03AP06". The roles with three rows
  // lack the report: the first three rows are the tiles, my data and the functions, and the report
  // is row 3.
  for (const auto& c :
       {Case{"AP01", 4}, Case{"AP07", 3}, Case{"AP03AP06", 3}, Case{"AP02", 3}, Case{"AP05", 4}}) {
    SCOPED_TRACE(c.permission);
    Given s;
    s.permission = c.permission;
    Home home(s);
    EXPECT_EQ(home.rows(), c.rows);
  }

  Home home;
  // The first appearance loads a second time after the load of the view.
  EXPECT_EQ(home.h.backend.requests(kOther).size(), 2u);
  EXPECT_EQ(home.h.backend.requests(kT0).size(), 2u);
  auto* tiles = home.row<PLHomeMissionIconCell>(0);
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->noActivateLab().text(), "5");
  EXPECT_EQ(tiles->approveNumLab().text(), "2");
  EXPECT_EQ(tiles->cellOverTimeLab().text(), "4");
  // Worked out: 330 × 78 / 165 = 156, plus 40 makes 196.
  EXPECT_DOUBLE_EQ(
      home.home->tableView().rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).height(),
      (375.0 - 45) * 78 / 165 + 40);
  auto* report = home.row<PLEngineerFormReportTableViewCell>(3);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->projectValueLab().text(), "12");

  // Missing counts read 0.
  home.h.backend.reply(kOther, envelope(R"({"deliverNum":""})"));
  home.pull();
  home.settle();
  // The cell is fetched again after the reload, since the table may have replaced the one held
  // before.
  tiles = home.row<PLHomeMissionIconCell>(0);
  // This count is absent from the answer and the next one is an empty string; both must read 0.
  EXPECT_EQ(tiles->noActivateLab().text(), "0");
  EXPECT_EQ(tiles->approveNumLab().text(), "0");
}

TEST(PLHomeViewController, TheNotificationReminderShowsAtMostOnceInTenDays) {
  struct Case {
    const char* what;
    bool notificationsOn;
    std::optional<int64_t> shownAgo;  // when it was last shown; none: never
    bool shows;
  };
  // The limit is strict: at exactly 864,000,000 ms the reminder stays away, and at 864,000,001 it
  // shows. With notifications allowed it does not show even if it never has before.
  for (const auto& c : {
           Case{"first launch", false, std::nullopt, true},
           Case{"exactly ten days on", false, kTenDays, false},
           Case{"a millisecond later", false, kTenDays + 1, true},
           Case{"notifications allowed", true, std::nullopt, false},
       }) {
    SCOPED_TRACE(c.what);
    Given s;
    s.notificationsOn = c.notificationsOn;
    s.remindedAgo = c.shownAgo;
    Home home(s);
    // Compares two truths, so it fails both when a due reminder is missing and when one shows that
    // is not due. With no alert the message is empty and cannot equal the text.
    EXPECT_EQ(home.h.alertMessage() == std::optional<std::string>(kReminder), c.shows);
    const os::Value stored =
        os::UserDefaults::standard().objectForKey(PLHomeViewController::kNoticePopInfoKey);
    if (c.shows) {
      // Showing the reminder stores the load time, from which the next ten days are counted.
      EXPECT_EQ(stored, os::Value(home.loadedAt));
      EXPECT_EQ(home.h.alertActions(), (std::vector<std::string>{"取消", "前往"}));
      home.h.tapAlert("前往");
      EXPECT_EQ(home.h.openedURLs(), std::vector<std::string>{"app-settings:"});
    } else {
      // When nothing was shown, the stored time must stay as it was, or stay absent; rewriting it
      // would push the next reminder back.
      EXPECT_EQ(stored, c.shownAgo ? os::Value(home.loadedAt - *c.shownAgo) : os::Value());
    }
  }
}

TEST(PLHomeViewController, TheSurveyInvitationNeedsASecondLaunchAndNinetyDays) {
  struct Case {
    const char* what;
    os::Value info;
    std::optional<int64_t> invitedAgo;
    bool shows;
  };
  // Two conditions must hold: a launch count of at least 2, and more than 90 days since popTime,
  // where a missing popTime counts as never shown. The second case is 180 days on but has no
  // count, so nothing shows.
  for (const auto& c : {
           Case{"nothing counted", os::Value(), std::nullopt, false},
           Case{"no launch count", os::Value::object(), kNinetyDays * 2, false},
           Case{"first launch", os::Value{{"launchTimes", "1"}}, std::nullopt, false},
           Case{"second launch", os::Value{{"launchTimes", "2"}}, std::nullopt, true},
           Case{"shown 90 days ago", os::Value{{"launchTimes", "5"}}, kNinetyDays, false},
           Case{"a millisecond before", os::Value{{"launchTimes", "5"}}, kNinetyDays + 1, true},
       }) {
    SCOPED_TRACE(c.what);
    Given s;
    s.satisfied = c.info;
    s.invitedAgo = c.invitedAgo;
    Home home(s);
    EXPECT_EQ(home.invitationShown(), c.shows);
    const os::Value stored =
        os::UserDefaults::standard().objectForKey(PLHomeViewController::kSatisfiedPopInfoKey);
    // Only popTime may change, and only when the invitation is shown. The launch count has to come
    // back untouched, so loading the page must not raise it.
    os::Value expected = c.info;
    if (c.shows)
      expected["popTime"] = home.loadedAt;
    else if (c.invitedAgo)
      expected["popTime"] = home.loadedAt - *c.invitedAgo;
    EXPECT_EQ(stored, expected);
  }

  Given s;
  s.satisfied = os::Value{{"launchTimes", "3"}};
  Home home(s);
  home.h.tap(home.h.button("立即前往"));
  home.h.advance(1);
  EXPECT_FALSE(home.invitationShown());
  EXPECT_NE(home.shown<PLPersonalSatisfactionViewController>(), nullptr);
}

TEST(PLHomeViewController, TheConsentLinksOpenTheAgreementAndKeepTheCard) {
  for (int64_t click : {0, 1}) {
    SCOPED_TRACE(click);
    Given s;
    s.agreed = false;
    Home home(s);
    ASSERT_TRUE(home.consentShown());
    home.home->policyViewClickWithClickType(click);  // the card's links
    home.h.advance(1);
    auto* page = home.shown<PLPolicyAgreementViewController>();
    ASSERT_NE(page, nullptr);
    // The two numberings run opposite ways: click 0 opens view type 1, and click 1 opens view type
    // 0.
    EXPECT_EQ(page->viewType(), click == 0 ? 1u : 0u);
    ASSERT_NE(home.home->policyPresenter(), nullptr);
    // The card is still presented while the agreement is on top, so going back uncovers the same
    // card and consent is still pending.
    EXPECT_TRUE(home.home->policyPresenter()->isPresenting());
    page->popWhereFrom();
    home.h.advance(1);
    EXPECT_TRUE(home.consentShown());
  }
}

TEST(PLHomeViewController, DecliningTerminatesThreeTenthsOfASecondAfterTheCardClosed) {
  Given s;
  s.agreed = false;
  // Two launches make the invitation due, so its absence below is the consent's doing.
  s.satisfied = os::Value{{"launchTimes", "2"}};
  Home home(s);
  EXPECT_FALSE(home.invitationShown());  // waits for the consent
  home.h.tap(home.h.button("不同意"));
  // The times add up from the tap: the card closes at 0.28 s and the app ends 0.3 s later, at
  // 0.58. The checks fall at 0.29, 0.57 and 0.59, just around those moments.
  home.h.advance(0.29);
  EXPECT_FALSE(home.home->policyPresenter()->isPresenting());  // closed after 0.28 s
  home.h.advance(0.28);
  EXPECT_FALSE(home.h.terminated());
  home.h.advance(0.02);
  EXPECT_TRUE(home.h.terminated());
  EXPECT_EQ(ui::Application::shared().terminationCode(), 0);
  EXPECT_FALSE(home.invitationShown());
  // Declining stores nothing, so a later launch finds no consent and has to ask again.
  EXPECT_TRUE(os::UserDefaults::standard().objectForKey(agreementKey()).is_null());
}

TEST(PLHomeViewController, AgreeingCountsForThisVersionOnlyThenTheInvitationFollows) {
  Given s;
  s.agreed = false;
  s.satisfied = os::Value{{"launchTimes", "2"}};
  {
    // Consent given to another version does not count.
    Home home(s, [] { os::UserDefaults::standard().setString("agreementReadFlag0.0.1", "1"); });
    ASSERT_TRUE(home.consentShown());
    EXPECT_FALSE(home.invitationShown());
    // The invitation counts as shown from the check on.
    EXPECT_EQ(os::UserDefaults::standard().objectForKey(PLHomeViewController::kSatisfiedPopInfoKey),
              (os::Value{{"launchTimes", "2"}, {"popTime", home.loadedAt}}));
    home.h.tap(home.h.button("同意"));
    home.h.advance(0.5);
    EXPECT_FALSE(home.consentShown());
    EXPECT_EQ(os::UserDefaults::standard().stringForKey(agreementKey()), "1");
    // The invitation held back at loading appears once the consent card has gone, without another
    // load of the page.
    EXPECT_TRUE(home.invitationShown());
    home.h.tap(&home.h.find<PLPersonalSatisfiedPopView>()->closeButton());
    home.h.advance(0.5);
    EXPECT_FALSE(home.invitationShown());
    EXPECT_EQ(home.shown<PLHomeViewController>(), home.home.get());
    EXPECT_FALSE(home.h.terminated());
    EXPECT_EQ(os::UserDefaults::standard().stringForKey("agreementReadFlag0.0.1"), "1");
    // The next load of the page, in the same process: no consent, no invitation.
    auto again = std::make_shared<PLHomeViewController>();
    // Neither pop-up is due for the second page: the consent is stored by now, and popTime was
    // written when the first page loaded.
    home.nav->pushViewController(again, false);
    home.settle();
    home.h.advance(0.5);
    EXPECT_FALSE(home.consentShown());
    EXPECT_FALSE(home.invitationShown());
  }
}

// The same position leads to different screens. Item 0 is the ranking for AP07, the property file
// for the default role, and the order centre when the grab sheet is on, so a change to the order
// of the tiles has to be followed here.
TEST(PLHomeViewController, CommonFunctionsOpenTheirScreensByRoleAndGrabSheet) {
  {
    Given s;
    s.permission = "AP07";
    Home home(s);
    home.tapFunction(0);
    EXPECT_NE(home.shown<PLRankingListHomeViewController>(), nullptr);
    home.nav->popViewController(false);
    home.settle();
    home.h.advance(2.5);  // past the toasts of the ranking's own loads
    home.tapFunction(1);
    EXPECT_NE(home.shown<PLMessageCenterListViewController>(), nullptr);
  }
  {
    // Without the grab sheet the first tile is the property file; opening it sets the key once.
    const char* key = PLHomeCommonFunctionTableViewCell::kPropertyFileNewKey;
    Home home;
    auto* cell = home.row<PLHomeCommonFunctionTableViewCell>(2);
    auto* first = dynamic_cast<PLHomeCommonFunctionCollectionViewCell*>(
        cell->cellCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)));
    ASSERT_NE(first, nullptr);
    // The badge shows as long as the key has not been stored.
    EXPECT_FALSE(first->iconView().isHidden());  // "新"
    home.tapFunction(0);
    EXPECT_NE(home.shown<PLPropertyFileController>(), nullptr);
    EXPECT_EQ(os::UserDefaults::standard().objectForKey(key), os::Value(true));
    // Stores false by hand, so that a second write would be visible. The value is still false
    // after the next opening, which shows that the key is written only when it is absent, whatever
    // its value.
    os::UserDefaults::standard().setBool(key, false);
    home.nav->popViewController(false);
    home.settle();
    home.tapFunction(0);
    EXPECT_EQ(os::UserDefaults::standard().objectForKey(key), os::Value(false));
  }
  {
    Given s;
    s.figures = R"({"showGrabSheet":true})";
    Home home(s);
    home.tapFunction(0);
    EXPECT_NE(home.shown<PLHomeOrderCenterViewController>(), nullptr);
    home.nav->popViewController(false);
    home.settle();
    // With the grab sheet on, the ranking sits at item 2.
    home.tapFunction(2);
    EXPECT_NE(home.shown<PLRankingListHomeViewController>(), nullptr);
    EXPECT_TRUE(home.shown<PLRankingListHomeViewController>()->hidesBottomBarWhenPushed());
  }
}

TEST(PLHomeViewController, MissionTilesOpenTheApprovalsOrTheirList) {
  for (long tag : {10L, 11L, 12L, 13L}) {
    SCOPED_TRACE(tag);
    Home home;
    auto* tiles = home.row<PLHomeMissionIconCell>(0);
    ASSERT_NE(tiles, nullptr);
    // The tiles' tags start at 10, so tag 12 is the view at index 2.
    home.h.tap(tiles->viewArray()[static_cast<size_t>(tag - 10)]);
    home.h.advance(0.5);
    if (tag == 13) {
      EXPECT_NE(home.shown<PLHomeApproveViewController>(), nullptr);
    } else {
      auto* list = home.shown<PLMissonWillOvertimeListViewController>();
      ASSERT_NE(list, nullptr);
      // Tags 10, 11 and 12 open the same list screen with types 1, 2 and 3; tag 13 is the
      // approvals and has no list type.
      EXPECT_EQ(list->vcType(), static_cast<uint64_t>(tag - 9));
    }
  }
}

TEST(PLHomeViewController, MyDataOpensTheDashboardsOnlyWithAProject) {
  {
    Given s;
    // The name is filled in and only the id is empty, so it is the id that decides about access.
    s.figures = R"({"workOrderInformation":{"projectId":"","projectName":"北苑"}})";
    Home home(s);
    for (long tag : {11L, 12L}) {
      home.h.tap(home.myDataButton(tag));
      home.h.pump();
      EXPECT_EQ(home.h.toast(), "暂无权限");
      EXPECT_EQ(home.shown<PLHomeViewController>(), home.home.get());
      // Lets the first toast run out; otherwise it could cover the next button, or be taken for
      // the second tap's own toast.
      home.h.advance(2.5);
    }
  }
  Home owner;
  owner.h.tap(owner.myDataButton(11));
  owner.h.advance(0.5);
  auto* dashboard = owner.shown<PLOwnerRootViewController>();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_EQ(dashboard->projectId(), "P9");
  EXPECT_EQ(dashboard->projectName(), "北苑");

  Home served;
  served.h.tap(served.myDataButton(12));
  served.h.advance(0.5);
  auto* overview = served.shown<PLPocketZServeClientViewController>();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->projectIdString(), "P9");
  EXPECT_EQ(overview->projectNameString(), "北苑");

  Home radar;
  radar.h.tap(radar.myDataButton(14));
  radar.h.advance(0.5);
  EXPECT_NE(radar.shown<PLPersonnalDataTCSSMissionViewController>(), nullptr);

  for (long tag : {16L, 17L}) {
    Home drill;
    drill.h.tap(drill.myDataButton(tag));
    drill.h.advance(0.5);
    auto* screen = drill.shown<PLPersonalDataPenetrationViewController>();
    ASSERT_NE(screen, nullptr);
    // Both buttons open the same screen and differ only in its type: 16 gives 0 and 17 gives 1.
    EXPECT_EQ(screen->type(), tag == 16 ? 0u : 1u);
  }
}

TEST(PLHomeViewController, TheReportEntryPassesTheCompanyOrOne) {
  for (const auto& code : {std::optional<std::string>("C7"), std::optional<std::string>()}) {
    SCOPED_TRACE(code.value_or("no code"));
    Given s;
    s.companyCode = code;
    Home home(s);
    auto* report = home.row<PLEngineerFormReportTableViewCell>(3);
    ASSERT_NE(report, nullptr);
    home.h.tap(&report->moreButton());
    home.h.advance(0.5);
    auto* forms = home.shown<PLReportFormsViewController>();
    ASSERT_NE(forms, nullptr);
    // With no company code in the user's data the forms get "1"; the other values passed are the
    // same either way.
    EXPECT_EQ(forms->cityCode(), code.value_or("1"));
    EXPECT_EQ(forms->cityType(), 3);
    EXPECT_EQ(forms->viewShowType(), 3);
    // The name comes from companyName in the user data that Home saved.
    EXPECT_EQ(forms->batchName(), std::optional<std::string>("甲物业"));
  }
}

TEST(PLHomeViewController, LoadsFeedTheSessionAndDropSupersededAnswers) {
  Home home;
  EXPECT_EQ(PLSingleton::shareInstance().T0CompanyIDArray(), (os::Value{"C1", "C2"}));

  // A T0 answer that is not a dictionary keeps the list; a failed one is ignored.
  home.h.backend.reply(kT0, envelope(R"(["C9"])"));
  home.pull();
  home.settle();
  EXPECT_EQ(PLSingleton::shareInstance().T0CompanyIDArray(), (os::Value{"C1", "C2"}));

  // An answer that arrives after a later load answered is dropped.
  FakeBackend::Reply early;
  early.body = envelope(R"({"noHandleCount":1})");
  const auto late = home.h.backend.holdOnce(kOther, early);
  home.pull();
  // Loading the page made two requests and the pull above a third, so the fourth is the one being
  // held. Waiting for it makes sure that the hold has caught this request and not the next pull's.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return home.h.backend.requests(kOther).size() == 4; }));
  home.h.backend.reply(kOther, envelope(R"({"noHandleCount":7})"));
  home.pull();
  home.settle();
  EXPECT_EQ(home.row<PLHomeMissionIconCell>(0)->noActivateLab().text(), "7");
  // The held answer carries 1 and arrives after the later load has already shown 7, so the tile
  // must not change.
  home.h.backend.release(late);
  home.settle();
  EXPECT_EQ(home.row<PLHomeMissionIconCell>(0)->noActivateLab().text(), "7");

  // A failure while a stored copy was shown says nothing and keeps the figures; the pull ends.
  home.h.backend.reply(kOther, R"({"success":0,"error":"首页数据异常"})");
  home.pull();
  home.settle();
  // Nothing is reported because earlier answers left a stored copy to show; the next test covers a
  // failure without one.
  EXPECT_EQ(home.h.toast(), "");
  EXPECT_EQ(home.row<PLHomeMissionIconCell>(0)->noActivateLab().text(), "7");
  // The header has to stop on a failure too, or the list would stay in its refreshing state.
  EXPECT_FALSE(home.home->tableView().mj_header()->isRefreshing());
}

TEST(PLHomeViewController, AFailureWithoutAStoredCopyShowsTheServersText) {
  Given s;
  // Even the first load fails, so no earlier answer can have left a copy to fall back on.
  s.otherReply = R"({"success":0,"error":"首页数据异常"})";
  Home home(s);
  EXPECT_EQ(home.h.toast(), "首页数据异常");
  // The number of rows follows from the role alone, so all four are there even without any
  // figures.
  EXPECT_EQ(home.rows(), 4);
  EXPECT_EQ(home.row<PLHomeMissionIconCell>(0)->noActivateLab().text(), "0");
}

TEST(PLHomeViewController, IsMadeByItsClassName) {
  // The class is looked up by a string, which the compiler cannot check; a rename or a lost
  // registration would show only at run time.
  EXPECT_TRUE(os::ClassRegistry::shared().create<PLHomeViewController>("PLHomeViewController"));
}

}  // namespace
