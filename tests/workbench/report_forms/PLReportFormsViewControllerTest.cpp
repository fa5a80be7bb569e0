// The report forms screen as a person uses it against the fake back-end: the tabs by mode and
// role, the filters behind each tab, the scope switch and the orientation rules.
#include "workbench/report_forms/PLReportFormsViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "manager_home/PLSwitchCityCollectionHeaderView.h"
#include "manager_home/PLSwitchCityViewController.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/base/PLToast.h"
#include "workbench/report_forms/PLHomeFormReportSiftViewController.h"
#include "workbench/report_forms/PLSiftProjectSearchViewController.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kTables = "app/home/queryCityReport";
constexpr const char* kCharts = "app/home/querygroupRegionalReport";
constexpr const char* kRegions = "app/home/queryRegionCode";

// One city's tables: each list with its rows (named after the city) and a total.
std::string tablesOf(const std::string& city) {
  // Ids and names carry the city code, for example "c2-p1" and "c2一期", so a test can tell which
  // city's reply an offered project came from.
  const std::string p = R"({"projectId":")" + city + R"(-p1","projectName":")" + city +
                        R"(一期"},{"projectId":")" + city + R"(-p2","projectName":")" + city +
                        R"(二期"})";
  // The table tabs share one path, so a single reply carries the lists for all six. The engineer
  // and the supplier are the same for every city; only the project rows change.
  return R"({"success":1,"result":{"deliveryList":[)" + p + R"(],"deliveryTotal":{},)" +
         R"("maintenanceList":[)" + p + R"(],"complaintList":[)" + p + R"(],"flawList":[)" + p +
         R"(],"performanceList":[{"engineerId":"e1","engineerName":"王工"}],)" +
         R"("supplierList":[{"supplierId":"s1","supplierName":"甲供"}]}})";
}

// Keeps the last value the screen asked for, so a test can read whether the landscape status bar
// is on.
struct Flag : PLStatusBarLandscapeHolder {
  void setIsStatusBarLandscape(bool on) override { landscape = on; }
  bool landscape = false;
};

// A whole app scene around one report screen: a signed-in user, canned replies, and a navigation
// stack with a plain controller below the report. Tests act through the helpers, which settle the
// scene after each step, and read the results from the screen or from the recorded requests. To
// look at one action alone, a test notes the request count first and passes it as the start index
// afterwards.
struct ReportScreenScene {
  ReportScreenScene(const std::string& permission, int64_t mode, const std::string& code = "c1",
                    const std::string& name = "一号城市") {
    // The steps of this constructor depend on their order. The user, the flag and the replies have
    // to be in place before the push, because showing the screen starts its queries and decides
    // its tabs from the role.
    os::DispatchQueue::setInline(true);
    PLSingleton::shareInstance().saveUserInfo(
        os::Value{{"accountId", "A1"}, {"permission", permission}});
    // Lets the save finish, so that the permission is stored by the time the screen is shown.
    PLSingleton::shareInstance().infoQueue()->drain();
    PLInstallStatusBarLandscapeHolder(flag);
    // The table reply is built from the starting city. A test that moves to another city has to
    // replace it first, or the old projects come back.
    h.backend.reply(kTables, tablesOf(code));
    h.backend.reply(kCharts, R"({"success":1,"result":{}})");
    h.backend.reply(kRegions, R"({"success":1,"result":{"regionList":[)"
                              R"({"title":"集团","value":"01","companyList":[]},)"
                              R"({"title":"华东区","value":"r1","companyList":[)"
                              R"({"title":"二号城市公司","value":"c2"}]}]}})");
    // One number feeds both settings: 1 is the group and 2 a region, both shown as charts, and 3
    // is a city shown as tables.
    screen->setCityType(mode);
    screen->setViewShowType(mode);
    screen->setCityCode(code);
    screen->setBatchName(name);
    // The root below the report gives the tests something to pop back to when they leave the
    // screen.
    h.setRoot(nav);
    nav->pushViewController(screen, false);
    settle();
  }
  // The toast is shared by the whole process, so one left showing would reach into the next scene.
  ~ReportScreenScene() { PLToast::shareInstance().hide(); }

  // Every helper that causes requests ends here. Reading the screen or the recorded requests
  // earlier could miss answers still on their way.
  void settle() {
    EXPECT_TRUE(waitUntilQuiet(h.backend));
    h.advance(1);
  }
  void tap(const ui::View* view) {
    h.tap(view);
    settle();
  }
  void tapTab(const std::string& title) { tap(h.button(title)); }
  // Null when the filter did not open. The pointer does not own the controller, so the tests open
  // the filter again after each pop or confirm and take a new pointer.
  PLHomeFormReportSiftViewController* openFilter() {
    screen->timeSiftItem();
    settle();
    return h.visibleControllerAs<PLHomeFormReportSiftViewController>();
  }
  // Chooses a company (or, with `region`, a whole region) in the city switch.
  void switchScope(const std::string& title, bool region = false) {
    tap(&screen->titleView());
    auto* cities = h.visibleControllerAs<PLSwitchCityViewController>();
    // A fatal check leaves only this helper, not the test that called it; the test goes on to its
    // own checks.
    ASSERT_NE(cities, nullptr);
    const auto& list = cities->citiInfoArrary();
    for (size_t s = 0; s < list.size(); ++s) {
      // Sections of the collection are regions and items are their companies, so the list index s
      // is the section and i the item. A region is chosen by the button in its section header, a
      // company by its cell.
      if (region && list[s].title == title) {
        auto* header = dynamic_cast<PLSwitchCityCollectionHeaderView*>(
            cities->cityCollectionView()->supplementaryViewForElementKind(
                ui::kCollectionElementKindSectionHeader,
                ui::IndexPath::forItem(0, static_cast<int64_t>(s))));
        ASSERT_NE(header, nullptr);
        tap(&header->cityInfoButton());
        return;
      }
      // A region may have no company list at all, so it is tested before it is read.
      if (!list[s].companyList) continue;
      for (size_t i = 0; i < list[s].companyList->size(); ++i)
        if ((*list[s].companyList)[i].title == title) {
          h.tapItem(cities->cityCollectionView(),
                    ui::IndexPath::forItem(static_cast<int64_t>(i), static_cast<int64_t>(s)));
          settle();
          return;
        }
    }
    // Reached only when no region or company matched, so a misspelt title fails instead of quietly
    // switching nothing.
    FAIL() << "no " << title;
  }
  // The table bodies sent from request `from` on, by status.
  std::map<std::string, os::Value> tableBodies(size_t from) {
    // A later body with the same status replaces the earlier one, so the size counts the different
    // tables asked for, not the requests sent. With from at 6 and twelve requests recorded, bodies
    // 6 to 11 are read.
    std::map<std::string, os::Value> out;
    auto all = h.backend.requests(kTables);
    for (size_t i = from; i < all.size(); ++i) {
      auto body = all[i].json();
      out[body["status"].get<std::string>()] = body;
    }
    return out;
  }
  // Like tableBodies, but keeps only the statuses; a chart asked for twice appears once.
  std::set<std::string> chartStatuses(size_t from) {
    std::set<std::string> out;
    auto all = h.backend.requests(kCharts);
    for (size_t i = from; i < all.size(); ++i)
      out.insert(all[i].json()["status"].get<std::string>());
    return out;
  }
  static Texts names(const os::Value& entries) {
    Texts out;
    for (const auto& e : entries) out.push_back(e["name"].get<std::string>());
    return out;
  }

  // Members are built from top to bottom before the constructor body runs and are destroyed in
  // reverse, so the screen and the stack give up their references before the harness goes. Keep
  // this order when adding a member.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<Flag> flag = std::make_shared<Flag>();
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLReportFormsViewController> screen =
      std::make_shared<PLReportFormsViewController>();
};

TEST(PLReportFormsViewController, TabsFollowTheModeAndTheRole) {
  // Mode 3 adds 供应商 for both roles tried here, but 绩效 only for AP03. In the chart modes the role
  // makes no difference: both get the same four tabs.
  struct Case {
    const char* permission;
    int64_t mode;
    Texts tabs;
  } cases[] = {
      {"AP01", 3, {"交付", "维修", "投诉", "供应商", "缺陷"}},
      {"AP03", 3, {"交付", "维修", "投诉", "绩效", "供应商", "缺陷"}},
      {"AP01", 1, {"交付", "维修", "投诉", "缺陷"}},
      {"AP03", 2, {"交付", "维修", "投诉", "缺陷"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + " mode " + std::to_string(c.mode));
    ReportScreenScene s(c.permission, c.mode);
    EXPECT_EQ(s.screen->tabTitles(), c.tabs);
    ASSERT_FALSE(s.screen->tabButtons().empty());
    EXPECT_TRUE(s.screen->tabButtons()[0]->isSelected());
    EXPECT_DOUBLE_EQ(s.screen->tabButtons()[0]->frame().x(), 7.5);
    // Every tab loaded at once, with the preset 近一周.
    if (c.mode == 3) {
      // Reads from the first request on, so it covers the load at opening. One body per tab shows
      // that the hidden tabs load too, and that no table is asked for without a tab.
      auto bodies = s.tableBodies(0);
      EXPECT_EQ(bodies.size(), c.tabs.size());
      for (const auto& [status, body] : bodies) {
        EXPECT_EQ(body["city"], "c1") << status;
        EXPECT_EQ(body["condition"], "1") << status;
      }
    } else {
      EXPECT_EQ(s.chartStatuses(0), (std::set<std::string>{"1", "2", "3", "4"}));
    }
    // Another tab comes to the front without a reload.
    const size_t sent = s.h.backend.requests().size();
    // 投诉 is the third tab in all four cases, so index 2 holds whatever the mode or the role.
    s.tapTab("投诉");
    EXPECT_EQ(s.screen->currentIndexItem(), 2);
    EXPECT_TRUE(s.screen->tabButtons()[2]->isSelected());
    EXPECT_FALSE(s.screen->tabButtons()[0]->isSelected());
    // The last subview lies on top, so the chosen tab's view has to be moved to the end of the
    // container.
    EXPECT_EQ(s.screen->shownTabView(), s.screen->container().subviews().back().get());
    EXPECT_DOUBLE_EQ(s.screen->tabUnderline().frame().midX(),
                     s.screen->tabButtons()[2]->frame().midX());
    // Counts requests on all paths, so a reload of a table or of a chart would show.
    EXPECT_EQ(s.h.backend.requests().size(), sent);
  }
}

TEST(PLReportFormsViewController, OnlyUsersWhoMaySwitchScopeGetTheArrowAndTheSwitch) {
  struct Case {
    const char* permission;
    bool switches;
  } cases[] = {{"AP05", false}, {"AP01", false}, {"AP03", true}, {"AP04", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    ReportScreenScene s(c.permission, 3);
    EXPECT_EQ(s.screen->titleArrow() != nullptr, c.switches);
    // The title is tapped for every role. For AP05 and AP01 the tap must do nothing, not merely
    // lack the arrow.
    s.tap(&s.screen->titleView());
    EXPECT_EQ(s.h.visibleControllerAs<PLSwitchCityViewController>() != nullptr, c.switches);
  }
}

TEST(PLReportFormsViewController, ALongTitleIsCutToTheScreenWidthLess120) {
  // Sixty wide letters are far longer than the limit, so the width is set by the cap and not by
  // the text: 375 - 120 = 255.
  ReportScreenScene s("AP03", 3, "c1", std::string(60, 'W'));
  // Laid out as the screen opened, upright: a table report turns to landscape once it shows.
  EXPECT_DOUBLE_EQ(s.screen->titleView().frame().width(), 375 - 120);
  EXPECT_DOUBLE_EQ(s.screen->titleView().frame().height(), 22.5);
  // The label ends 5 before the arrow at the right edge.
  EXPECT_DOUBLE_EQ(s.screen->titleLabel().frame().maxX() + 5, s.screen->titleArrow()->frame().x());
  // With the arrow ending at 255, the label has to stop 5 before the arrow starts, so the text
  // never runs under it.
  EXPECT_DOUBLE_EQ(s.screen->titleArrow()->frame().maxX(), s.screen->titleView().frame().width());
}

TEST(PLReportFormsViewController, TableModeIsLandscapeWhileShownAndPortraitAfter) {
  ReportScreenScene s("AP03", 3);
  EXPECT_TRUE(s.flag->landscape);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::LandscapeLeft);
  // The mask names LandscapeRight while the device orientation reads LandscapeLeft. The two values
  // are checked separately and are not meant to have the same name.
  EXPECT_EQ(s.screen->supportedInterfaceOrientations(), ui::OrientationMaskLandscapeRight);
  EXPECT_TRUE(s.screen->prefersStatusBarHidden());
  EXPECT_TRUE(s.screen->prefersHomeIndicatorAutoHidden());

  // The filter is upright; back on the report the window turns again.
  auto* filter = s.openFilter();
  ASSERT_NE(filter, nullptr);
  // Opening the filter hides the report without closing it, and that alone has to give up the
  // landscape state.
  EXPECT_FALSE(s.flag->landscape);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::Portrait);
  s.nav->popViewController(false);
  s.settle();
  // The landscape state is taken again each time the report appears, not only on its first
  // showing.
  EXPECT_TRUE(s.flag->landscape);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::LandscapeLeft);

  // The counter is static and carries over from earlier scenes, so only its growth across the pop
  // means anything.
  const int before = ui::ViewController::rotationReevaluations();
  // This second pop leaves the report itself and shows the plain root, which must be upright.
  s.nav->popViewController(false);
  s.settle();
  EXPECT_FALSE(s.flag->landscape);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::Portrait);
  EXPECT_GT(ui::ViewController::rotationReevaluations(), before);
}

TEST(PLReportFormsViewController, EachTableTabOpensItsOwnFilter) {
  ReportScreenScene s("AP03", 3);
  struct Case {
    const char* tab;
    Texts offered;
  } cases[] = {
      {"绩效", {"王工"}},
      {"供应商", {"甲供"}},
      {"维修", {"c1一期", "c1二期"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    s.tapTab(c.tab);
    auto* filter = s.openFilter();
    ASSERT_NE(filter, nullptr);
    // The choices come from the rows of the tab in front: engineers for 绩效, suppliers for 供应商,
    // projects for 维修.
    EXPECT_EQ(ReportScreenScene::names(filter->totalProjectArrary()), c.offered);
    // The filter covers the tab buttons, so it has to go before the next tab can be tapped.
    s.nav->popViewController(false);
    s.settle();
  }

  // A project choice made under 交付 reloads the four project tables, and 缺陷 offers it again.
  s.tapTab("交付");
  auto* filter = s.openFilter();
  // Sets the choice directly instead of going through the project search; confirming then sends it
  // as a real choice would be sent.
  filter->setLastSiftProjectArrary(os::Value::array({{{"name", "c1二期"}, {"id", "c1-p2"}}}));
  const size_t from = s.h.backend.requests(kTables).size();
  s.tap(s.h.viewWithTag(PLHomeFormReportSiftViewController::kConfirmTag));
  auto bodies = s.tableBodies(from);
  // Six tabs are shown, but only statuses 1 to 4 filter by project, so the engineer and supplier
  // tables are not asked again. The size is checked first because bodies[status] would add a
  // missing key.
  EXPECT_EQ(bodies.size(), 4u);
  for (const char* status : {"1", "2", "3", "4"}) EXPECT_EQ(bodies[status]["projectIds"], "c1-p2");
  s.tapTab("缺陷");
  filter = s.openFilter();
  // The project choice belongs to the four project tabs together, so one made under 交付 is also the
  // last choice under 缺陷.
  EXPECT_EQ(ReportScreenScene::names(filter->lastSiftProjectArrary()), Texts{"c1二期"});
}

TEST(PLReportFormsViewController, CityToCityReloadsEveryTableWithNearOneWeekAndNewProjects) {
  ReportScreenScene s("AP03", 3);
  // A project filter in the first city.
  auto* filter = s.openFilter();
  // Leaves a choice behind on purpose: the switch to the second city has to drop it.
  filter->setLastSiftProjectArrary(os::Value::array({{{"name", "c1一期"}, {"id", "c1-p1"}}}));
  s.tap(s.h.viewWithTag(PLHomeFormReportSiftViewController::kConfirmTag));

  // The new city's reply must be in place before the switch, because the switch reloads the tables
  // at once.
  s.h.backend.reply(kTables, tablesOf("c2"));
  const size_t from = s.h.backend.requests(kTables).size();
  s.switchScope("二号城市公司");
  EXPECT_EQ(s.h.visibleController(), s.screen.get());
  // The company is listed as 二号城市公司, and the title shows it without the ending 公司.
  EXPECT_EQ(s.screen->titleLabel().text(), "二号城市");
  auto bodies = s.tableBodies(from);
  EXPECT_EQ(bodies.size(), 6u);
  // The bodies have to name the new city and fall back to the preset range. A projectIds key left
  // over would ask for c1 projects within c2.
  for (const auto& [status, body] : bodies) {
    EXPECT_EQ(body["city"], "c2") << status;
    EXPECT_EQ(body["type"], "3") << status;
    EXPECT_EQ(body["condition"], "1") << status;
    EXPECT_FALSE(body.contains("projectIds")) << status;
  }
  EXPECT_EQ(s.screen->tabTitles().size(), 6u);
  EXPECT_TRUE(s.flag->landscape);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::LandscapeLeft);

  // The filter offers the new city's projects, none chosen, and the search lists them.
  filter = s.openFilter();
  ASSERT_NE(filter, nullptr);
  // The c2 names show that the filter is built from the reloaded rows and not from those kept from
  // the first city.
  EXPECT_EQ(ReportScreenScene::names(filter->totalProjectArrary()), (Texts{"c2一期", "c2二期"}));
  EXPECT_TRUE(filter->lastSiftProjectArrary().empty());
  s.tap(s.h.viewWithTag(PLHomeFormReportSiftViewController::kProjectTag));
  auto* search = s.h.visibleControllerAs<PLSiftProjectSearchViewController>();
  ASSERT_NE(search, nullptr);
  // The search is handed the same projects as the filter, so both have to be renewed by the
  // switch.
  EXPECT_EQ(ReportScreenScene::names(search->totalProjectArrary()), (Texts{"c2一期", "c2二期"}));
  // A change of time range alone sends no old project.
  s.nav->popViewController(false);
  s.settle();
  const size_t again = s.h.backend.requests(kTables).size();
  s.tap(s.h.viewWithTag(PLHomeFormReportSiftViewController::kConfirmTag));
  for (const auto& [status, body] : s.tableBodies(again))
    EXPECT_FALSE(body.contains("projectIds")) << status;
}

TEST(PLReportFormsViewController, ARegionOrTheGroupTurnsATableScreenIntoChartsOnReturn) {
  // The type is the value expected in the request bodies, and as a number also the expected show
  // type: "2" for a region, "1" for the group.
  struct Case {
    const char* region;
    const char* type;
  } cases[] = {{"华东区", "2"}, {"集团", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.region);
    ReportScreenScene s("AP03", 3);
    const size_t from = s.h.backend.requests(kCharts).size();
    // Passing true picks the section header, that is, the region itself and not one of its
    // companies.
    s.switchScope(c.region, true);
    EXPECT_EQ(s.screen->viewShowType(), std::stoll(c.type));
    EXPECT_EQ(s.screen->tabTitles(), (Texts{"交付", "维修", "投诉", "缺陷"}));
    // The six table tabs become four chart tabs, so the selection returns to the first one instead
    // of keeping an index from the old list.
    EXPECT_EQ(s.screen->currentIndexItem(), 0);
    // Charts are upright, so the change of mode also has to undo the landscape state of the
    // tables.
    EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::Portrait);
    EXPECT_EQ(s.screen->supportedInterfaceOrientations(), ui::OrientationMaskPortrait);
    EXPECT_EQ(s.chartStatuses(from), (std::set<std::string>{"1", "2", "3", "4"}));
    auto last = s.h.backend.lastRequest(kCharts)->json();
    EXPECT_EQ(last["type"], c.type);
  }
}

// The group chosen while the table screen stays shown turns the tab list into the four charts at
// once, and the table buttons stay until the screen next appears: their choice must not read past
// the list.
TEST(PLReportFormsViewController, ATableButtonLeftAfterTheGroupIsChosenSelectsNoMissingTab) {
  ReportScreenScene s("AP02", 3);
  const size_t buttons = s.screen->tabButtons().size();
  // More than four buttons are needed; otherwise the loop below would never go past the four
  // charts.
  ASSERT_GT(buttons, 4u);
  // Called directly, without opening the city switch, so the screen is never covered and does not
  // appear again in between.
  s.screen->changeCityCodeRefreshingInformaiton(
      os::Value{{"cityName", "集团"}, {"cityType", "1"}, {"cityId", "01"}});
  s.settle();
  ASSERT_EQ(s.screen->viewShowType(), 1);
  for (size_t i = 1; i <= buttons; ++i) {
    SCOPED_TRACE(i);
    // The index passed in counts from 1 and the current index from 0. Buttons 1 to 4 select tabs 0
    // to 3; for button 5, min(5, 4) - 1 keeps the selection at 3, the last chart.
    s.screen->segmentControlDidSelectIndex(static_cast<int64_t>(i));
    EXPECT_EQ(s.screen->currentIndexItem(), static_cast<int64_t>(std::min<size_t>(i, 4) - 1));
  }
}

TEST(PLReportFormsViewController, ChartModeSendsOneTimeRangeToAllFourChartsAndRemembersIt) {
  ReportScreenScene s("AP03", 2, "r1", "华东区");
  auto* filter = s.openFilter();
  ASSERT_NE(filter, nullptr);
  // Charts cover a region or the group, so the filter offers a time range but no project choice.
  EXPECT_FALSE(s.h.isVisible(&filter->citySiftProjectView()));
  // Items count from 0, so item 3 is the fourth quick range and is sent as condition "4"; the
  // preset near one week is "1".
  s.h.tapItem(&filter->fastSiftCollectionView(), ui::IndexPath::forItem(3, 0));
  const size_t from = s.h.backend.requests(kCharts).size();
  s.tap(s.h.viewWithTag(PLHomeFormReportSiftViewController::kConfirmTag));
  EXPECT_EQ(s.chartStatuses(from), (std::set<std::string>{"1", "2", "3", "4"}));
  auto all = s.h.backend.requests(kCharts);
  // Each body is checked, not just the last: a chart left on the old range would still send its
  // status and pass the check above.
  for (size_t i = from; i < all.size(); ++i) {
    auto body = all[i].json();
    // A region is sent under area, where the table screen sends its code under city.
    EXPECT_EQ(body["area"], "r1");
    EXPECT_EQ(body["type"], "2");
    EXPECT_EQ(body["condition"], "4");
  }
  // The next opening starts from that range.
  filter = s.openFilter();
  // The range has to be kept by the report screen, since the filter was opened anew and would
  // otherwise start from the preset.
  EXPECT_EQ(filter->fastSiftCollectionView().currentArray(), Texts{"近一年"});
}

}  // namespace
