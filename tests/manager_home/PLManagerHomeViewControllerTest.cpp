// The managers' home page against the fake back-end: its rows and scope by role, the scope
// switch and the period picker, where every tap leads, and the notification reminder, the survey
// invitation and the consent answers with their rules of time.
#include "manager_home/PLManagerHomeViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/PLPersonalSatisfactionViewController.h"
#include "account/PLPolicyAgreementViewController.h"
#include "analytics/PLOwnerRootViewController.h"
#include "analytics/PLPocketZServeClientViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "manager_home/PLHomeAdminPocketZTableViewCell.h"
#include "manager_home/PLHomeAdministrictorTimeTableViewCell.h"
#include "manager_home/PLSinglePickerView.h"
#include "manager_home/PLSwitchCityViewController.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "missions/list/search/PLMissonWillOvertimeListViewController.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "property_files/PLPropertyFileController.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLNotificationReminder.h"
#include "workbench/PLPersonalDataPenetrationViewController.h"
#include "workbench/PLPersonnalDataTCSSMissionViewController.h"
#include "workbench/PLPersonnalDataWeekColosedMissionViewController.h"
#include "workbench/PLPolicyConsent.h"
#include "workbench/PLSatisfiedInvitation.h"
#include "workbench/ranking/PLRankingListHomeViewController.h"
#include "workbench/report_forms/PLReportFormsViewController.h"

namespace {

// Keys of the fake back-end's replies. The same text registers an answer and later finds the
// requests sent, so a path that differs from the page's would leave the page without its prepared
// answer.
constexpr const char* kAdministrator = "app/home/getAdministratorDataAll";
constexpr const char* kRegions = "app/home/queryRegionCode";
constexpr const char* kAgreement = "app/base/auth/updateAgreementReadFlag";
// Milliseconds: 10 × 86,400,000 = 864,000,000 and 90 × 86,400,000 = 7,776,000,000. The second no
// longer fits 32 bits, so ages and stored times stay int64_t throughout.
constexpr int64_t kTenDays = 864000000;
constexpr int64_t kNinetyDays = 7776000000;

using Texts = std::vector<std::string>;

// Wraps a result as a successful answer. The argument is spliced in as raw JSON, so it has to be
// valid JSON itself, such as "{}" or an object literal.
std::string envelope(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// Figures whose every number tells the answer it came from.
std::string figures(const std::string& tag) {
  // The tag goes inside the quotes, behind the digits of accountNum and of the one-week
  // housingGuarantee: figures("2") gives "15202" and "312", an empty tag "1520" and "31". The
  // other figures stay the same in every answer, so a test that tells two answers apart has to
  // read one of these two.
  return envelope(R"({"greeting":"早上好","deliverNum":"4",
    "cityMap":{"accountNum":"1520)" +
                  tag + R"(","projectNum":"12","client":"9"},
    "dataReport":{"twoYearsWarranty":26,"fiveYearsWarranty":11},
    "oneWeek":{"housingGuarantee":"31)" +
                  tag + R"("},"oneMonth":{"housingGuarantee":"120"},
    "aQuarterOf":{"housingGuarantee":"380"},"oneYear":{"housingGuarantee":"1500"}})");
}

// Goes through the same text form of the time that PLString hands out, then back to a number, so
// that it can be compared with the stored times to the millisecond.
int64_t now() {
  return os::textIntegerValue(PLString::currentDateTransformToTimeSp());
}

// What the page finds when it starts. Manager's constructor reads all of it before it makes the
// page, so a change to a Given afterwards has no effect. The defaults keep both pop-ups away:
// notifications are on, so no reminder alert, and no survey info is stored, so no invitation
// covers the page in tests about something else.
struct Given {
  std::string permission = "AP03";
  os::Value user = os::Value{{"name", "王经理"},
                             {"regionName", "华东区"},
                             {"regionCode", "0105"},
                             {"companyName", "甲物业"},
                             {"companyCode", "C7"}};
  std::string reply = figures("");
  bool notificationsOn = true;
  bool noSettings = false;
  os::Value satisfied;                // "app_satisfied_popinfo"; null: none stored
  std::optional<int64_t> invitedAgo;  // sets its "popTime"
  // Age in milliseconds of the last reminder, counted back from loadedAt. Left empty, no time is
  // stored at all, which stands for a user who was never reminded.
  std::optional<int64_t> remindedAgo;
};

// One signed-in manager with the home page as root of a navigation controller. The taps and
// lookups below work on the screen on top, so the helpers that fetch home rows expect the home
// page to be showing; back() returns to it.
struct Manager : MissionScreenScene {
  // The order matters: user, notification settings, stored times and replies are all in place
  // before setRoot() shows the page, because loading the view already sends the first request and
  // decides on the pop-ups.
  explicit Manager(const Given& g = Given()) {
    // The home service maps its answers on a background queue: inline, they come in turn. The
    // sign-in's own write of the user goes first.
    PLSingleton::shareInstance().user();
    os::DispatchQueue::setInline(true);
    // A copy, as g is const. The account id and the role are added here, so a test that replaces
    // the whole user, even with an empty object, still signs in with both.
    os::Value info = g.user;
    info["accountId"] = "A1";
    info["permission"] = g.permission;
    PLSingleton::shareInstance().saveUserInfo(info);
    auto& push = os::PushClient::shared();
    // Three states: no settings known at all, settings without any permitted type (0), and alerts
    // permitted. The reminder test tells the first two apart.
    if (g.noSettings)
      push.removeNotificationSettings();
    else
      push.setNotificationSettingsTypes(g.notificationsOn ? static_cast<unsigned>(os::PushAlert)
                                                          : 0u);
    auto& defaults = os::UserDefaults::standard();
    os::Value satisfied = g.satisfied;
    // loadedAt is a member initializer and so already set when this body runs. Counting back from
    // it makes the age exact, which the tests at the ninety-day limit need.
    if (g.invitedAgo) satisfied["popTime"] = loadedAt - *g.invitedAgo;
    if (!satisfied.is_null()) defaults.setObject(PLSatisfiedInvitation::kPopInfoKey, satisfied);
    if (g.remindedAgo)
      defaults.setInteger(PLNotificationReminder::kPopInfoKey, loadedAt - *g.remindedAgo);
    // Registered before the page exists. Replies stay in force until replaced, so later
    // appearances get the same figures unless a test sets another answer.
    h.backend.reply(kAdministrator, g.reply);
    h.backend.reply(kAgreement, envelope("{}"));
    home = std::make_shared<PLManagerHomeViewController>();
    nav = std::make_shared<ui::NavigationController>(home);
    h.setRoot(nav);
    settle();
    h.advance(0.5);
  }

  int64_t rows() { return home->tableView()->numberOfRowsInSection(0); }
  // Asks the table's layout for the row's rectangle, so the row need not be on screen.
  double height(int64_t n) {
    return home->tableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(n, 0)).height();
  }
  // Scrolls the row into view and answers its cell.
  template <typename T>
  T* row(int64_t n) {
    // The scroll comes first because a table answers no cell for a row out of view. The cast gives
    // null when the row holds another type of cell, and tests use that to check which kind a row
    // is.
    home->tableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(n, 0),
                                              ui::TableViewScrollPosition::Top, false);
    h.pump();
    return dynamic_cast<T*>(home->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  // The report and the period are the last two rows in both layouts: rows 3 and 4 of five for the
  // company manager, 2 and 3 of four for the others. Counting from the end spares the tests a case
  // by role.
  int64_t reportRow() { return rows() - 2; }
  int64_t periodRow() { return rows() - 1; }
  PLHomeAdminDataReportTableViewCell* report() {
    return row<PLHomeAdminDataReportTableViewCell>(reportRow());
  }
  PLHomeAdministrictorTimeTableViewCell* period() {
    return row<PLHomeAdministrictorTimeTableViewCell>(periodRow());
  }
  // Moves the virtual clock half a second on after the tap, so transitions can finish. A test that
  // checks moments within that time has to use h.tap() instead.
  void tap(const ui::View* view) {
    h.tap(view);
    settle();
    h.advance(0.5);
  }
  // The button that takes the taps over a text, as a finger on the text would.
  ui::Button* buttonOver(const std::string& text) {
    // Finds the text first, takes its centre in window coordinates and looks for a button whose
    // window rectangle contains that point. The row has to be scrolled into view beforehand; with
    // no such label on screen the answer is null.
    const ui::View* label = h.label(text);
    if (!label) return nullptr;
    const auto centre = label->convertPointTo(label->bounds().center(), nullptr);
    return h.find<ui::Button>(
        [&](const ui::Button& b) { return b.convertRectTo(b.bounds(), nullptr).contains(centre); });
  }
  void tapPill() { tap(&report()->cityBackgroundView()); }
  void tapMoreData() {
    // Called for its scrolling only: the button's text must be on screen before buttonOver() can
    // find it.
    report();
    tap(buttonOver("更多数据"));
  }
  void tapFunction(int64_t item) {
    // The functions are row 2 for the exact role "AP05" and row 0 for the others, also for texts
    // such as "AP05AP07" that merely contain the code.
    auto* cell = row<PLHomeCommonFunctionTableViewCell>(permission() == "AP05" ? 2 : 0);
    // A failing ASSERT leaves only this helper; the calling test runs on, with the failure
    // recorded.
    ASSERT_NE(cell, nullptr);
    h.tapItem(&cell->cellCollectionView(), ui::IndexPath::forItem(item, 0));
    settle();
    h.advance(0.5);
  }
  // Back to the home page: its next appearance.
  void back() {
    // Without animation, so the home page is on top at once. Its appearance sends another load,
    // which tests that count requests have to include.
    nav->popToRootViewController(false);
    settle();
    // The closed screen's loading cover and toasts go.
    h.advance(3);
  }
  // Another screen comes and goes: the home page appears again.
  void reappear() {
    // A blank controller covers the page, so that the pop in back() is a true second appearance.
    // It costs one load.
    nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    h.pump();
    back();
  }
  static std::string permission() { return PLSingleton::shareInstance().user()->permission(); }
  template <typename T>
  T* shown() {
    return h.visibleControllerAs<T>();
  }
  // Body of the latest load. It dereferences the request found, so at least one must have been
  // sent; showing the page in the constructor sees to that.
  os::Value lastBody() { return h.backend.lastRequest(kAdministrator)->json(); }
  // Counts from the start of the scene, including the two loads made while the page opens. Tests
  // therefore note the count first and compare the difference.
  size_t loads() { return h.backend.requests(kAdministrator).size(); }
  bool invitationShown() { return h.find<PLPersonalSatisfiedPopView>() != nullptr; }

  const int64_t loadedAt = now();  // the virtual clock stands still until the page has loaded
  std::shared_ptr<PLManagerHomeViewController> home;
};

// The role is compared as a whole. "AP05AP07" gets the four-row layout and sends no
// "jurisdiction", although its scope is still the company C7 with city type 3; only the exact
// "AP05" gets five rows and the extra field.
TEST(PLManagerHomeViewController, RowsScopeAndBodyFollowTheWholeRoleText) {
  struct Case {
    const char* what;
    std::string permission;
    os::Value user;
    int64_t rows;
    std::string pill;
    os::Value body;
    std::string cityType;
  };
  // Shared by the first four cases, so the differences between them come from the role alone. The
  // last case signs in without a region, and "无" then serves both as the name on the pill and as
  // the code sent.
  const os::Value full = Given().user;
  const Case cases[] = {
      {"company manager", "AP05", full, 5, "甲物业",
       os::Value{{"accountId", "A1"}, {"code", "C7"}, {"jurisdiction", "AP05"}}, "3"},
      {"several codes count as none", "AP05AP07", full, 4, "甲物业",
       os::Value{{"accountId", "A1"}, {"code", "C7"}}, "3"},
      {"group", "AP03", full, 4, "集团", os::Value{{"accountId", "A1"}, {"code", "01"}}, "1"},
      {"region", "AP04", full, 4, "华东区", os::Value{{"accountId", "A1"}, {"code", "0105"}}, "2"},
      {"region unknown", "AP04", os::Value::object(), 4, "无",
       os::Value{{"accountId", "A1"}, {"code", "无"}}, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Given g;
    g.permission = c.permission;
    g.user = c.user;
    Manager m(g);
    EXPECT_EQ(m.rows(), c.rows);
    EXPECT_EQ(m.report()->cityNameLab().text(), c.pill);
    EXPECT_EQ(m.lastBody(), c.body);
    EXPECT_EQ(m.home->cityType(), c.cityType);
    // The load of the view and the first appearance.
    EXPECT_EQ(m.loads(), 2u);
    EXPECT_TRUE(m.home->headerView()->isHidden());
    // Exact comparison again, so the case with two codes counts here as no company manager.
    const bool company = c.permission == "AP05";
    EXPECT_NE(m.row<PLHomeCommonFunctionTableViewCell>(company ? 2 : 0), nullptr);
    // A null from row() proves the absence: row 1 holds the owners' entry only outside the company
    // layout, row 0 the mission counters only inside it.
    EXPECT_EQ(m.row<PLHomeAdminPocketZTableViewCell>(1) != nullptr, !company);
    EXPECT_EQ(m.row<PLHomeMissionIconCell>(0) != nullptr, company);
  }
}

TEST(PLManagerHomeViewController, RowsTakeTheirHeightsFromTheWidthAndShowTheFigures) {
  {
    // The braces end this scene before the second one is built, since both work on the same shared
    // user and defaults.
    Given g;
    g.permission = "AP05";
    Manager m(g);
    // Counters, own data, functions, report, period. The other layout below has functions, entry,
    // report, period, and the rows common to both keep their heights: 215, 225 and 332.
    const double heights[] = {196, 447, 215, 225, 332};
    for (int64_t r = 0; r < 5; ++r) EXPECT_DOUBLE_EQ(m.height(r), heights[r]) << r;
    auto* counters = m.row<PLHomeMissionIconCell>(0);
    ASSERT_NE(counters, nullptr);
    // The approvals come from "deliverNum", the customers from "client" inside "cityMap".
    EXPECT_EQ(counters->approveNumLab().text(), "4");
    EXPECT_EQ(counters->cellCustomerLab().text(), "9");
    // The greeting comes from the answer and the name from the signed-in user, joined by a
    // full-width exclamation mark.
    EXPECT_EQ(m.home->headerView()->titleLabel().text(), "早上好！王经理");
  }
  Manager m;
  const double heights[] = {215, 130, 225, 332};
  for (int64_t r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(m.height(r), heights[r]) << r;
  auto* entry = m.row<PLHomeAdminPocketZTableViewCell>(1);
  ASSERT_NE(entry, nullptr);
  // Looks the label up by its tag on every call, so the same lambda can read the figures again
  // after the next answer. Tag 5 shows "accountNum", tag 6 "projectNum".
  auto value = [&](long tag) {
    return dynamic_cast<ui::Label*>(entry->backgroundShadowView().viewWithTag(tag))->text();
  };
  EXPECT_EQ(value(5), "1520");
  EXPECT_EQ(value(6), "12");
  // A new page starts on the first period, one week, hence "31" and not the month's "120".
  EXPECT_EQ(m.period()->itemRoomView().countNumbeLab().text(), "31");
  EXPECT_EQ(m.period()->timerSiftLab().text(), "近一周");

  // Absent figures: an empty entry, "0" approvals.
  m.h.backend.reply(kAdministrator, envelope(R"({"cityMap":{}})"));
  // The new reply alone changes nothing; the appearance fetches it. "cityMap" is there but empty,
  // so the old 1520 and 12 have to be cleared.
  m.reappear();
  EXPECT_EQ(value(5), "");
  EXPECT_EQ(value(6), "");
}

// A chosen scope replaces the role's own until the next choice. The first half chooses through the
// switch screen, the second hands choices straight to the delegate method, including malformed
// ones.
TEST(PLManagerHomeViewController, AChosenScopeIsSentAndKeptAcrossAppearances) {
  Manager m;
  m.h.backend.reply(kRegions, envelope(R"({"regionList":[{"title":"全国","value":"x",
      "companyList":[]},{"title":"华东区","value":"0102","companyList":[
      {"title":"乙物业公司","value":"C9"}]}]})"));
  m.tapPill();
  auto* cities = m.shown<PLSwitchCityViewController>();
  ASSERT_NE(cities, nullptr);
  // The switch is told the scope now shown, here the group's own code and name.
  EXPECT_EQ(cities->lastCityId(), "01");
  EXPECT_EQ(cities->lastCityName(), "集团");
  // Taken after the switch has opened, so that only the loads caused by the choice and the return
  // are counted.
  const size_t before = m.loads();
  m.h.tapItem(cities->cityCollectionView(), ui::IndexPath::forItem(0, 2));
  m.settle();
  m.h.advance(0.5);
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
  // The choice loads once; the appearance after the pop loads again, with the same scope.
  EXPECT_EQ(m.loads(), before + 2);
  EXPECT_EQ(m.lastBody()["code"], "C9");
  // The answer's title is "乙物业公司"; the pill shows it without "公司".
  EXPECT_EQ(m.report()->cityNameLab().text(), "乙物业");
  EXPECT_EQ(m.home->cityType(), "3");
  m.reappear();
  EXPECT_EQ(m.loads(), before + 3);
  EXPECT_EQ(m.lastBody()["code"], "C9");

  struct Case {
    const char* what;
    os::Value city;
    bool applies;
    std::string code, name, type;
  };
  const Case cases[] = {
      {"a region by number", os::Value{{"cityId", "0102"}, {"cityName", "华东区"}, {"cityType", 2}},
       true, "0102", "华东区", "2"},
      {"a company by text", os::Value{{"cityId", "C3"}, {"cityName", "丙"}, {"cityType", "3"}},
       true, "C3", "丙", "3"},
      {"no name nor type", os::Value{{"cityId", "C4"}}, true, "C4", "", ""},
      {"an empty id", os::Value{{"cityId", ""}, {"cityName", "空"}, {"cityType", 2}}, false, "", "",
       ""},
      {"an id that is no text", os::Value{{"cityId", 5}, {"cityName", "五"}}, false, "", "", ""},
      {"no dictionary", os::Value(), false, "", "", ""},
  };
  // All cases run on one page, so a refused choice must leave what the case before it set. The
  // order matters for the end of the test as well: C4 is the last choice that applies, and the
  // refused ones after it have to keep its empty name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Copies taken before the call, to compare with when the choice is refused.
    const auto code = m.home->cityCodeStr(), name = m.home->cityNameStr();
    const size_t sent = m.loads();
    // Called directly, with no screen popped, so an accepted choice costs exactly one load here
    // instead of two. A number or a text as city type ends up as text, and a missing name or type
    // becomes "". Without a non-empty text as id, nothing changes and nothing is sent.
    m.home->reportFormsDidSelectCityInformation(c.city);
    m.settle();
    EXPECT_EQ(m.loads(), sent + (c.applies ? 1 : 0));
    EXPECT_EQ(m.home->cityCodeStr(), c.applies ? c.code : code);
    EXPECT_EQ(m.home->cityNameStr(), c.applies ? c.name : name);
    if (c.applies) {
      EXPECT_EQ(m.home->cityType(), c.type);
      EXPECT_EQ(m.lastBody()["code"], c.code);
      EXPECT_EQ(m.report()->cityNameLab().text(), c.name);
    }
  }
  // A scope without a name hands the switch no current choice.
  ASSERT_EQ(m.home->cityNameStr(), "");
  // The code C4 is known, yet the switch gets neither id nor name: the two are handed over
  // together or not at all.
  m.tapPill();
  cities = m.shown<PLSwitchCityViewController>();
  ASSERT_NE(cities, nullptr);
  EXPECT_FALSE(cities->lastCityId());
  EXPECT_FALSE(cities->lastCityName());
}

// Two choices follow each other and the first one's answer comes in last. The tags tell them
// apart: "312" belongs to the second choice, "311" would mean that the late answer had overwritten
// it.
TEST(PLManagerHomeViewController, TheOldScopesAnswerArrivingLastChangesNothing) {
  Manager m;
  FakeBackend::Reply early;
  early.body = figures("1");
  // Holds back the answer to one load; later loads are answered at once with the reply then
  // registered.
  const auto late = m.h.backend.holdOnce(kAdministrator, early);
  m.home->applyCityInformation(
      os::Value{{"cityId", "0102"}, {"cityName", "华东区"}, {"cityType", 2}});
  // Waits until the first choice's request is really the one being held. Going on sooner could let
  // the second request take its place, and the test would no longer check the reversed order.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return m.h.backend.holding() == 1; }, 10));
  m.h.backend.reply(kAdministrator, figures("2"));
  m.home->applyCityInformation(
      os::Value{{"cityId", "C9"}, {"cityName", "乙物业"}, {"cityType", 3}});
  m.settle();
  EXPECT_EQ(m.period()->itemRoomView().countNumbeLab().text(), "312");
  // Only now does the first answer arrive, after the second has been shown.
  m.h.backend.release(late);
  m.settle();
  EXPECT_EQ(m.period()->itemRoomView().countNumbeLab().text(), "312");
  EXPECT_EQ(m.report()->cityNameLab().text(), "乙物业");
  // The outdated answer is dropped silently, without a message to the user.
  EXPECT_EQ(m.h.toast(), "");
}

// Every load in this test fails, since the failing reply is never replaced. The pill still shows
// the region, because that name comes from the user and not from the answer.
TEST(PLManagerHomeViewController, AFailureShowsTheServersTextAndKeepsTheScope) {
  Given g;
  g.permission = "AP04";
  g.reply = R"({"success":0,"error":"首页数据异常"})";
  Manager m(g);
  EXPECT_EQ(m.h.toast(), "首页数据异常");
  EXPECT_EQ(m.report()->cityNameLab().text(), "华东区");
  // A scope chosen before any answer came is kept by the next appearance.
  m.home->applyCityInformation(
      os::Value{{"cityId", "C9"}, {"cityName", "乙物业"}, {"cityType", 3}});
  m.settle();
  m.reappear();
  // The chosen scope and the visible list part here: the request and cityNameStr() already have C9
  // and "乙物业", while the pill waits for a successful answer.
  EXPECT_EQ(m.lastBody()["code"], "C9");
  EXPECT_EQ(m.home->cityNameStr(), "乙物业");
  // The list keeps what it showed: only an answer reloads it.
  EXPECT_EQ(m.report()->cityNameLab().text(), "华东区");
}

TEST(PLManagerHomeViewController, ThePeriodPickerChangesThePeriodWithoutARequest) {
  Manager m;
  // These reported values leave the picker closed; the tap on the sift button further down is what
  // opens it.
  for (int64_t value : {0, 1, 2}) {
    m.home->periodCellDidReport(value);
    m.h.advance(0.5);
    EXPECT_EQ(m.h.find<PLSinglePickerView>(), nullptr) << value;
  }
  // One answer carries the figures of all four periods, so changing the period only picks another
  // part of it. The count is compared after the choice to prove that.
  const size_t sent = m.loads();
  m.tap(&m.period()->siftButton());
  auto* picker = m.h.find<PLSinglePickerView>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->pickerView().selectedRowInComponent(0), 0);
  EXPECT_EQ(picker->dataArray(), (Texts{"近一周", "近一月", "近一季", "近一年"}));
  // Row 2 is "近一季", whose figure is "aQuarterOf": "380". The choice is confirmed with the button
  // after it.
  m.h.turnWheel(&picker->pickerView(), 2);
  m.tap(m.h.button("确定"));
  EXPECT_EQ(m.h.find<PLSinglePickerView>(), nullptr);
  EXPECT_EQ(m.home->timeIndexValue(), 2);
  EXPECT_EQ(m.period()->timerSiftLab().text(), "近一季");
  EXPECT_EQ(m.period()->itemRoomView().countNumbeLab().text(), "380");
  EXPECT_EQ(m.loads(), sent);

  // The next appearance keeps the quarter, and the picker opens on it.
  m.reappear();
  EXPECT_EQ(m.period()->itemRoomView().countNumbeLab().text(), "380");
  m.tap(&m.period()->siftButton());
  picker = m.h.find<PLSinglePickerView>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->pickerView().selectedRowInComponent(0), 2);
  m.tap(m.h.button("取消"));
  EXPECT_EQ(m.home->timeIndexValue(), 2);
}

// The counter views carry tag 10 plus their index. Tag 13 leads to the approvals; for the lists,
// the type is the tag less 9: 12 gives 3 and 9 gives 0.
TEST(PLManagerHomeViewController, MissionCountersOpenTheirLists) {
  Given g;
  g.permission = "AP05";
  Manager m(g);
  auto* counters = m.row<PLHomeMissionIconCell>(0);
  ASSERT_NE(counters, nullptr);
  m.tap(counters->viewArray()[3].get());  // approvals, tag 13
  EXPECT_NE(m.shown<PLHomeApproveViewController>(), nullptr);
  m.back();
  // Fetches the row again, since the return to the page has reloaded it and the earlier cell
  // pointer may no longer be the one on screen.
  m.tap(m.row<PLHomeMissionIconCell>(0)->viewArray()[2].get());  // activation, tag 12
  ASSERT_NE(m.shown<PLMissonWillOvertimeListViewController>(), nullptr);
  EXPECT_EQ(m.shown<PLMissonWillOvertimeListViewController>()->vcType(), 3u);
  EXPECT_TRUE(m.shown<PLMissonWillOvertimeListViewController>()->hidesBottomBarWhenPushed());
  m.back();
  // A direct call skips the waiting that tap() does, so the two waits follow by hand.
  m.home->homeMissionIconViewTapClick(9);
  m.settle();
  m.h.advance(0.5);
  ASSERT_NE(m.shown<PLMissonWillOvertimeListViewController>(), nullptr);
  EXPECT_EQ(m.shown<PLMissonWillOvertimeListViewController>()->vcType(), 0u);
  m.back();
  m.home->homeMissionIconViewTapClick(8);  // below the counters' tags: nothing
  m.h.advance(0.5);
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
  // This method has its own numbering: 13 opens the approvals through
  // homeMissionIconViewTapClick() but nothing here, where 11 opens the owners' analytics.
  m.home->dealClickEventWithTag(13);  // no entry has it
  m.h.advance(0.5);
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
}

TEST(PLManagerHomeViewController, MyDataOpensThePersonalFigures) {
  Given g;
  g.permission = "AP05";
  // Pairs a button's tag with a check of the screen it opens. Tags 16 and 17 open the same class
  // and differ only in its type, 0 and 1, so the class alone would not tell them apart.
  struct Case {
    long tag;
    std::function<bool(ui::ViewController*)> opened;
  };
  const Case cases[] = {
      {14, [](auto* c) { return dynamic_cast<PLPersonnalDataTCSSMissionViewController*>(c); }},
      {15,
       [](auto* c) { return dynamic_cast<PLPersonnalDataWeekColosedMissionViewController*>(c); }},
      {16,
       [](auto* c) {
         auto* p = dynamic_cast<PLPersonalDataPenetrationViewController*>(c);
         return p && p->type() == 0;
       }},
      {17,
       [](auto* c) {
         auto* p = dynamic_cast<PLPersonalDataPenetrationViewController*>(c);
         return p && p->type() == 1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // A fresh page each time: the lists opened before leave their loading covers behind.
    Manager fresh(g);
    auto* mine = fresh.row<PLHomeMyDataCell>(1);
    ASSERT_NE(mine, nullptr);
    // The search is limited to descendants of the data row, because a tag is only a number and
    // views elsewhere on the page may carry the same one.
    auto* button = fresh.h.find<ui::Button>(
        [&](const ui::Button& b) { return b.tag() == c.tag && b.isDescendantOf(mine); });
    ASSERT_NE(button, nullptr);
    fresh.tap(button);
    EXPECT_TRUE(c.opened(fresh.h.visibleController()));
  }
}

// The property file has two ways in: with no remembered location its tile opens the chooser, with
// one it opens the file directly. Only the second sets the flag under this key.
TEST(PLManagerHomeViewController, CommonFunctionsOpenThePropertyFileRankingAndMessages) {
  const char* key = PLHomeCommonFunctionTableViewCell::kPropertyFileNewKey;
  Manager m;
  // Nothing remembered: the chooser, and the file does not count as opened.
  m.tapFunction(0);
  auto* chooser = m.shown<PLMissionChoosePropertyController>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->viewType, 1u);
  EXPECT_EQ(chooser->reportRange, "0");
  EXPECT_EQ(chooser->penetrateType, 1u);
  EXPECT_TRUE(os::UserDefaults::standard().objectForKey(key).is_null());
  m.back();

  auto company = PLMissionPropertyInfoModel::fromDictionary(
      os::Value{{"companyId", "C7"}, {"name", "甲物业"}});
  ASSERT_TRUE(
      PLHomeHandel::writePropertyFileHouseInformationHistory({{"companyModel", company}}, 0));
  // The company written above now counts as the remembered location, so the same tile skips the
  // chooser and hands the file that selection.
  m.tapFunction(0);
  auto* file = m.shown<PLPropertyFileController>();
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->lastSelectDic);
  ASSERT_TRUE(file->lastSelectDic->model("companyModel"));
  EXPECT_EQ(file->lastSelectDic->model("companyModel")->companyName, "甲物业");
  EXPECT_EQ(os::UserDefaults::standard().objectForKey(key), os::Value(true));
  m.back();

  m.tapFunction(1);
  EXPECT_NE(m.shown<PLRankingListHomeViewController>(), nullptr);
  m.back();
  m.tapFunction(2);
  EXPECT_NE(m.shown<PLMessageCenterListViewController>(), nullptr);
  m.back();
  // Called directly because the row has no fourth tile to tap. An index past the last function
  // leaves the home page where it is.
  m.home->homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(3);
  m.h.advance(0.5);
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
}

TEST(PLManagerHomeViewController, TheFirstLocationChosenLandsOnThePropertyFileAtIt) {
  // A role below the governors: the chooser runs from the project down to the floor.
  Given g;
  g.permission = "AP05";
  Manager m(g);
  auto& backend = m.h.backend;
  backend.reply("yqxbase/api/base/app/getProjectAndStageData", envelope(R"({
      "projectList": [{"projectId": 9001, "projectName": "示例花园", "companyId": "C7"}],
      "stageList": [{"projectId": 9001, "stageId": 9101, "stageName": "一期"}]})"));
  // One path serves two levels of the chooser, so the answer depends on the query: with
  // "type=stage" it lists the stages, otherwise the buildings. A fixed reply would show the same
  // row at both.
  backend.respond("yqxbase/api/base/app/queryBuildingList", [](const FakeBackend::Request& r) {
    FakeBackend::Reply reply;
    reply.body = envelope(r.query.find("type=stage") != std::string::npos
                              ? R"([{"key": "9101", "name": "一期"}])"
                              : R"([{"key": "9301", "name": "1栋"}])");
    return reply;
  });
  // Unit and floor belong together through "buildingIdAndUnit": "9301-1" is unit 1 of building
  // 9301, the key served by the building list.
  backend.reply("yqxbase/api/base/app/queryUnitFloorByBuilding", envelope(R"({
      "unitList": [{"unit": "1", "unitName": "1", "buildingIdAndUnit": "9301-1"}],
      "floorList": [{"floor": 2, "actualFloor": "2", "buildingIdAndUnit": "9301-1"}]})"));
  backend.reply("app/home/selectiveRoomDetail", envelope(R"({"title": {"title": "示例花园-1栋"},
      "bodyList": [{"roomId": 930112, "roomFullName": "示例花园1栋1单元201", "ownerList": []}]})"));
  os::UserDefaults::standard().setString(PLPropertyFileController::kGuideKey, "1");

  m.tapFunction(0);
  auto* chooser = m.shown<PLMissionChoosePropertyController>();
  ASSERT_NE(chooser, nullptr);
  // Project, stage, building, unit and floor, each the list's only row.
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    // Checked before each tap: it is the same controller that steps from level to level, and only
    // the fifth tap, on the floor, closes it.
    ASSERT_EQ(m.shown<PLMissionChoosePropertyController>(), chooser);
    m.h.tapRow(chooser->tableView().get(), ui::IndexPath::forRow(0, 0));
    m.settle();
    m.h.advance(1);
  }
  m.settle();

  // The chooser has gone, and what it left open is the file at the chosen floor.
  auto* file = m.shown<PLPropertyFileController>();
  ASSERT_NE(file, nullptr);
  // Home page and file, nothing between them. Had the chooser stayed on the stack, going back from
  // the file would land on it.
  ASSERT_EQ(m.nav->viewControllers().size(), 2u);
  EXPECT_EQ(m.nav->viewControllers().front().get(), m.home.get());
  // The choice ends at a floor, so the rooms of that floor are asked for once, and no single
  // household is.
  EXPECT_TRUE(backend.requests("app/home/oneHousehold").empty());
  ASSERT_EQ(backend.requests("app/home/selectiveRoomDetail").size(), 1u);
  const auto sent = backend.lastRequest("app/home/selectiveRoomDetail")->json();
  // Project and building go out as numbers, although the building's key arrived as the text
  // "9301"; the floor goes out as text.
  EXPECT_EQ(os::member(sent, "projectId"), os::Value(9001));
  EXPECT_EQ(os::member(sent, "buildingId"), os::Value(9301));
  EXPECT_EQ(os::member(sent, "floor"), os::Value("2"));
  EXPECT_EQ(file->unitLabel()->text(), "示例花园-1栋");
  // Lays the table out now, so that its row exists before the label inside it is looked for.
  file->tableView()->layoutIfNeeded();
  EXPECT_EQ(file->tableView()->numberOfRowsInSection(0), 1);
  EXPECT_TRUE(m.h.isVisible(m.h.label("示例花园1栋1单元201")));

  // Back from the file is the home page; the next opening goes straight to the same floor.
  m.h.tap(file->navigationItem().leftBarButtonItems().at(0)->view());
  m.settle();
  m.h.advance(0.5);
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
  // The floor chosen before was remembered, so no chooser appears and the room details are asked
  // for a second time.
  m.tapFunction(0);
  EXPECT_NE(m.shown<PLPropertyFileController>(), nullptr);
  EXPECT_EQ(backend.requests("app/home/selectiveRoomDetail").size(), 2u);
}

TEST(PLManagerHomeViewController, EveryTileOpensTheFunctionItShows) {
  // What each tile's title stands for; the property file opens its chooser while no location is
  // remembered.
  const std::vector<std::pair<std::string, std::function<bool(Manager&)>>> opens = {
      {"接单中心",
       [](Manager& m) { return m.shown<PLHomeOrderCenterViewController>() != nullptr; }},
      {"房产档案",
       [](Manager& m) { return m.shown<PLMissionChoosePropertyController>() != nullptr; }},
      {"排行榜", [](Manager& m) { return m.shown<PLRankingListHomeViewController>() != nullptr; }},
      {"消息中心",
       [](Manager& m) { return m.shown<PLMessageCenterListViewController>() != nullptr; }},
  };
  struct Case {
    const char* permission;
    Texts tiles;
  };
  // AP02 has no property file tile and thus starts with the ranking. The run-together codes get
  // the order centre first and three tiles in all, without the message centre. The same index
  // therefore means different functions for different roles.
  for (const auto& c :
       {Case{"AP03", {"房产档案", "排行榜", "消息中心"}},
        Case{"AP05", {"房产档案", "排行榜", "消息中心"}},
        Case{"AP01", {"房产档案", "排行榜", "消息中心"}}, Case{"AP02", {"排行榜", "消息中心"}},
        // Several codes run together: the other grid.
        Case{"AP01,AP08", {"接单中心", "房产档案", "排行榜"}}}) {
    Given g;
    g.permission = c.permission;
    Manager m(g);
    auto* cell = m.row<PLHomeCommonFunctionTableViewCell>(m.permission() == "AP05" ? 2 : 0);
    ASSERT_NE(cell, nullptr) << c.permission;
    Texts shown;
    for (int64_t item = 0; item < cell->numberOfTiles(); ++item) {
      auto* tile = dynamic_cast<PLHomeCommonFunctionCollectionViewCell*>(
          cell->cellCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
      ASSERT_NE(tile, nullptr) << c.permission << " " << item;
      shown.push_back(tile->cellTitleLab().text());
    }
    EXPECT_EQ(shown, c.tiles) << c.permission;
    // Taps by position but expects what the title at that position promises, so a grid whose order
    // and actions drift apart fails. A title missing from the table above leaves opened false and
    // fails too.
    for (size_t item = 0; item < shown.size(); ++item) {
      m.tapFunction(static_cast<int64_t>(item));
      bool opened = false;
      for (const auto& [title, isShown] : opens)
        if (title == shown[item]) opened = isShown(m);
      EXPECT_TRUE(opened) << c.permission << ": " << shown[item];
      // tapFunction() works on the home page's row, so the opened screen has to go before the next
      // tile.
      m.back();
    }
  }
}

// The forms take the page's scope, with the city type turned from text into a number: "2" gives
// level 2, while a missing type or "x" falls back to 1, the group's level.
TEST(PLManagerHomeViewController, MoreDataOpensTheReportFormsAtTheScopesLevel) {
  struct Case {
    const char* what;
    os::Value city;  // applied first; null: the role's own scope
    std::string code, name;
    int64_t level;
  };
  const Case cases[] = {
      {"the group", os::Value(), "01", "集团", 1},
      {"a region", os::Value{{"cityId", "0102"}, {"cityName", "华东区"}, {"cityType", "2"}}, "0102",
       "华东区", 2},
      {"no level", os::Value{{"cityId", "C4"}, {"cityName", "丁"}}, "C4", "丁", 1},
      {"a level that is no number",
       os::Value{{"cityId", "C5"}, {"cityName", "戊"}, {"cityType", "x"}}, "C5", "戊", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Manager m;
    // A null city leaves the page on the role's own scope; the others are applied first and must
    // reach the forms in place of "01".
    if (!c.city.is_null()) {
      m.home->applyCityInformation(c.city);
      m.settle();
    }
    m.tapMoreData();
    auto* forms = m.shown<PLReportFormsViewController>();
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(forms->cityCode(), c.code);
    EXPECT_EQ(forms->batchName(), c.name);
    EXPECT_EQ(forms->cityType(), c.level);
    EXPECT_EQ(forms->viewShowType(), c.level);
  }

  // For the company manager the pill leads nowhere, "更多数据" still does.
  Given g;
  g.permission = "AP05";
  Manager m(g);
  m.tapPill();
  EXPECT_EQ(m.shown<PLManagerHomeViewController>(), m.home.get());
  m.tapMoreData();
  EXPECT_NE(m.shown<PLReportFormsViewController>(), nullptr);
}

// The owner analytics pages take the user's own scope.
template <typename Screen>
void expectUserScope(Screen* screen, const std::string& role) {
  // At most one pair is filled: the company for AP05, the region for AP04. AP03 has neither, so
  // all four must be empty. The expected texts are those of Given's user, not of any scope chosen
  // on the page.
  ASSERT_NE(screen, nullptr);
  const bool company = role == "AP05", region = role == "AP04";
  EXPECT_EQ(screen->companyId(), company ? "C7" : "");
  EXPECT_EQ(screen->companyName(), company ? "甲物业" : "");
  EXPECT_EQ(screen->areaId(), region ? "0105" : "");
  EXPECT_EQ(screen->areaName(), region ? "华东区" : "");
}

TEST(PLManagerHomeViewController, TheOwnerEntriesOpenTheAnalyticsWithTheUsersOwnScope) {
  for (const char* role : {"AP04", "AP03"}) {
    SCOPED_TRACE(role);
    Given g;
    g.permission = role;
    Manager m(g);
    // The page shows a company now; the analytics still get the user's own region.
    m.home->applyCityInformation(os::Value{{"cityId", "C9"}, {"cityName", "乙"}, {"cityType", 3}});
    m.settle();
    // The cell itself is not needed; the call scrolls the entry into view for buttonOver(). It is
    // repeated after back() for the second button.
    m.row<PLHomeAdminPocketZTableViewCell>(1);
    m.tap(m.buttonOver("服务业主"));
    auto* owners = m.shown<PLOwnerRootViewController>();
    ASSERT_NE(owners, nullptr);
    // Asks for exactly this class, whereas the cast in shown() would also accept a subclass.
    EXPECT_TRUE(os::ClassRegistry::shared().isMemberOfClass(*owners, "PLOwnerRootViewController"));
    EXPECT_TRUE(owners->hidesBottomBarWhenPushed());
    expectUserScope(owners, role);
    m.back();
    m.row<PLHomeAdminPocketZTableViewCell>(1);
    m.tap(m.buttonOver("服务项目"));
    auto* projects = m.shown<PLPocketZServeClientViewController>();
    ASSERT_NE(projects, nullptr);
    expectUserScope(projects, role);
  }
  // The company manager reaches them from its data.
  Given g;
  g.permission = "AP05";
  Manager m(g);
  // The company layout has no owners' entry in row 1, so the action is triggered through its tag.
  m.home->dealClickEventWithTag(11);
  m.h.advance(0.5);
  auto* owners = m.shown<PLOwnerRootViewController>();
  ASSERT_NE(owners, nullptr);
  expectUserScope(owners, "AP05");
}

// The limit is strict: at 864,000,000 ms since the last reminder nothing shows, at 864,000,001 it
// does. Unknown settings do not count as refused, so they bring no reminder either.
TEST(PLManagerHomeViewController, TheNotificationReminderShowsAtMostOnceInTenDays) {
  struct Case {
    const char* what;
    bool notificationsOn;
    bool noSettings;
    std::optional<int64_t> shownAgo;
    bool shows;
  };
  for (const auto& c : {
           Case{"never reminded", false, false, std::nullopt, true},
           Case{"exactly ten days on", false, false, kTenDays, false},
           Case{"a millisecond later", false, false, kTenDays + 1, true},
           Case{"notifications allowed", true, false, std::nullopt, false},
           Case{"no settings yet", false, true, std::nullopt, false},
       }) {
    SCOPED_TRACE(c.what);
    Given g;
    g.notificationsOn = c.notificationsOn;
    g.noSettings = c.noSettings;
    g.remindedAgo = c.shownAgo;
    Manager m(g);
    // Without an alert the title is an empty optional, which differs from the text, so the
    // comparison gives false and matches a case that shows nothing.
    EXPECT_EQ(m.h.alertTitle() == std::optional<std::string>("未授权通知权限"), c.shows);
    const os::Value stored =
        os::UserDefaults::standard().objectForKey(PLNotificationReminder::kPopInfoKey);
    if (c.shows) {
      EXPECT_EQ(m.h.alertMessage(), "在“设置-隐私-通知”中开启即可");
      // Showing the reminder stores the present time and so starts the next ten days. When nothing
      // shows, the stored time must stay as it was, or the wait would begin again with every
      // visit.
      EXPECT_EQ(stored, os::Value(m.loadedAt));
      EXPECT_EQ(m.h.alertActions(), (Texts{"前往", "取消"}));
      m.h.tapAlert("前往");
      EXPECT_EQ(m.h.openedURLs(), Texts{"app-settings:"});
    } else {
      EXPECT_EQ(stored, c.shownAgo ? os::Value(m.loadedAt - *c.shownAgo) : os::Value());
    }
  }
  // "取消" only closes it.
  Given g;
  g.notificationsOn = false;
  Manager m(g);
  m.h.tapAlert("取消");
  m.h.advance(0.5);
  EXPECT_FALSE(m.h.alertTitle());
  EXPECT_TRUE(m.h.openedURLs().empty());
}

// Two conditions together: a launch count of at least 2 and more than ninety days since the last
// invitation. The unreadable values fall on different sides: a count that is no number blocks the
// invitation, a time that is no number counts as never invited.
TEST(PLManagerHomeViewController, TheSurveyInvitationNeedsASecondLaunchAndNinetyDays) {
  struct Case {
    const char* what;
    os::Value info;
    std::optional<int64_t> invitedAgo;
    bool shows;
  };
  for (const auto& c : {
           Case{"nothing counted", os::Value(), std::nullopt, false},
           Case{"first launch", os::Value{{"launchTimes", "1"}}, std::nullopt, false},
           Case{"a count that is no number", os::Value{{"launchTimes", "多"}}, std::nullopt, false},
           Case{"second launch", os::Value{{"launchTimes", "2"}}, std::nullopt, true},
           Case{"shown ninety days ago", os::Value{{"launchTimes", "5"}}, kNinetyDays, false},
           Case{"a millisecond before that", os::Value{{"launchTimes", "5"}}, kNinetyDays + 1,
                true},
           Case{"a time that is no number", os::Value{{"launchTimes", "5"}, {"popTime", "昨天"}},
                std::nullopt, true},
       }) {
    SCOPED_TRACE(c.what);
    Given g;
    g.satisfied = c.info;
    g.invitedAgo = c.invitedAgo;
    Manager m(g);
    EXPECT_EQ(m.invitationShown(), c.shows);
    // The stored record is compared as a whole: showing the card replaces "popTime" alone and
    // keeps "launchTimes". When nothing shows the record stays untouched, and if there was none,
    // none is created.
    os::Value expected = c.info;
    if (c.shows)
      expected["popTime"] = m.loadedAt;
    else if (c.invitedAgo)
      expected["popTime"] = m.loadedAt - *c.invitedAgo;
    EXPECT_EQ(os::UserDefaults::standard().objectForKey(PLSatisfiedInvitation::kPopInfoKey),
              expected);
  }

  for (bool takePart : {false, true}) {
    SCOPED_TRACE(takePart);
    Given g;
    g.satisfied = os::Value{{"launchTimes", "3"}};
    Manager m(g);
    auto* card = m.h.find<PLPersonalSatisfiedPopView>();
    ASSERT_NE(card, nullptr);
    // Both buttons close the card, but only toButton() leads on to the survey.
    m.tap(takePart ? &card->toButton() : &card->closeButton());
    EXPECT_FALSE(m.invitationShown());
    EXPECT_EQ(m.shown<PLPersonalSatisfactionViewController>() != nullptr, takePart);
  }
}

TEST(PLManagerHomeViewController, AnswersTheConsentCardItIsMadeTheDelegateOf) {
  // The card's links present the agreement pages and keep the card.
  for (int64_t click : {0, 1}) {
    // The numbers cross over: click 0 opens the page with view type 1, click 1 the one with type
    // 0.
    SCOPED_TRACE(click);
    Manager m;
    auto card = PLPolicyConsent::present(m.home);
    m.h.advance(0.5);
    m.home->policyViewClickWithClickType(click);
    m.h.advance(1);
    auto* page = m.shown<PLPolicyAgreementViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewType(), click == 0 ? 1u : 0u);
    EXPECT_TRUE(card->isPresenting());
  }
  {
    // Declining takes the invitation away, then ends the application 0.3 s after.
    Given g;
    // Two launches and no earlier time make the invitation show, so there is something to take
    // away before the end.
    g.satisfied = os::Value{{"launchTimes", "2"}};
    Manager m(g);
    auto card = PLPolicyConsent::present(m.home);
    m.h.advance(0.5);
    // h.tap() and not tap(), whose half second would run past the moments checked here.
    m.h.tap(m.h.button("不同意"));
    m.h.advance(0.29);
    EXPECT_FALSE(m.home->satisfiedPresenter()->isPresenting());
    m.h.advance(0.28);
    // 0.29 + 0.28 = 0.57 s after the tap the application still runs, and at 0.59 s it has ended.
    // Without an invitation, below, the end falls between 0.29 and 0.31 s, so the 0.3 s start only
    // once the invitation has gone.
    EXPECT_FALSE(m.h.terminated());
    m.h.advance(0.02);
    EXPECT_TRUE(m.h.terminated());
    EXPECT_EQ(ui::Application::shared().terminationCode(), 0);
  }
  {
    // With nothing to take away it ends 0.3 s after the tap.
    Manager m;
    PLPolicyConsent::present(m.home);
    m.h.advance(0.5);
    m.h.tap(m.h.button("不同意"));
    m.h.advance(0.29);
    EXPECT_FALSE(m.h.terminated());
    m.h.advance(0.02);
    EXPECT_TRUE(m.h.terminated());
  }
  // Agreeing takes the invitation away and tells the server, storing nothing.
  Given g;
  g.satisfied = os::Value{{"launchTimes", "2"}};
  Manager m(g);
  PLPolicyConsent::present(m.home);
  m.h.advance(0.5);
  m.h.tap(m.h.button("同意"));
  m.settle();
  m.h.advance(0.5);
  EXPECT_FALSE(m.invitationShown());
  // Exactly one message to the server for one tap; the empty toast below shows that it passes
  // without a notice to the user.
  ASSERT_EQ(m.h.backend.requests(kAgreement).size(), 1u);
  EXPECT_EQ(m.h.backend.requests(kAgreement)[0].method, "GET");
  EXPECT_FALSE(m.h.terminated());
  EXPECT_EQ(m.h.toast(), "");
}

// The registry makes the page from the text of its name, so the class has to be registered under
// exactly this spelling, and renaming one without the other breaks it.
TEST(PLManagerHomeViewController, IsMadeByItsClassName) {
  EXPECT_TRUE(os::ClassRegistry::shared().create<PLManagerHomeViewController>(
      "PLManagerHomeViewController"));
}

}  // namespace
