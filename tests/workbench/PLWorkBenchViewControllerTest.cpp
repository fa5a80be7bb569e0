// The workbench against the fake back-end, driven as a person uses it: the header, the sections of
// the function list, the waiting-count badge, the routing of a tapped item and the environment.
#include "workbench/PLWorkBenchViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "approvals/PLHomeApproveViewController.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/board/PLUIHomeViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLDataCountHomeViewController.h"
#include "inspection/rx/PLRXTaskViewController.h"
#include "inspection/rx/PLRXWebViewController.h"
#include "missions/list/PLMissionViewController.h"
#include "missions/list/PLRecordingViewController.h"
#include "platform/device/WebsiteDataStore.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UrlSession.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "quotes/PLApprovalAndOfferViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "shell/web/PLWebViewController.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "workbench/PLWorkBenchCollectionViewCell.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

// Each path is used both to script a reply and to look up the requests that were sent, so the two
// cannot drift apart.
constexpr const char* kFunctions = "yqxbase/app/func/getAppFuncListByEnterpriseId";
constexpr const char* kCount = "cs/order/app/getWaitingApprovalOfferNum";
constexpr const char* kManagers = "yqxcka/cka/app/project-manager";
constexpr const char* kBi = "uaa/app/getQuickBiUrl4App";
constexpr const char* kDashboard = "uaa/app/dashboard";
constexpr const char* kProductionApi = "https://backend.invalid/api/v1/";

// The module name decides which section an item belongs to, and show set to false stands for an
// item the server lists but the workbench must leave out.
os::Value item(const std::string& name, const std::string& module, bool show = true) {
  return os::Value{{"funcName", name}, {"moduleName", module}, {"isShow", show}};
}
// Wraps a result in the success envelope. Failures are written out as raw JSON where a test needs
// one, because they carry an error text and no result.
std::string answer(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
// holdOnce takes a whole reply where reply takes a body, so this wraps a body and leaves the other
// fields at their defaults.
FakeBackend::Reply replyOf(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

// Signs in a user and scripts harmless answers for the three loads: no waiting quotes, no project
// managers, no functions. A test overrides the replies it is about, calls open() to show the
// screen and let the loads finish, and then reads the views through the finders below. Replies set
// after open() affect later loads only, such as a pull or a return to the screen.
class Workbench : public ::testing::Test {
 protected:
  void SetUp() override {
    // The services map and keep answers on background queues; inline, each answer is handled
    // as soon as the main queue takes it.
    os::DispatchQueue::setInline(true);
    // Fixes the zone so that the hours in the greeting test do not depend on the machine running
    // it.
    os::Clock::setTimeZone("Asia/Shanghai");
    signIn(os::Value{{"accountId", "A1"},
                     {"name", "张三丰"},
                     {"phone", "13812348000"},
                     {"enterpriseId", "20001"},
                     {"permission", "AP01"},
                     {"companyStructures", {{{"companyName", "甲公司"}}}},
                     {"companyName", "甲公司"}});
    h.backend.reply(kCount, answer(0));
    h.backend.reply(kManagers, answer(os::Value::array()));
    h.backend.reply(kFunctions, answer(os::Value::array()));
  }
  // Drains the session's queue after saving, so work the save left there is finished before a
  // screen reads the user.
  void signIn(const os::Value& info) {
    PLSingleton::shareInstance().saveUserInfo(info);
    PLSingleton::shareInstance().infoQueue()->drain();
  }
  // Reads the session's user on each call, so a test that signs in again does not keep working on
  // an earlier pointer.
  std::shared_ptr<PLUserModel> user() { return PLSingleton::shareInstance().user(); }

  // Shows the workbench as the root of its tab's stack and waits for its loads.
  void open() {
    // Wraps whatever bench holds at this moment. A test that needs a fresh screen assigns a new
    // bench first; otherwise the same controller is shown again in a new stack.
    nav = std::make_shared<ui::NavigationController>(bench);
    h.setRoot(nav);
    settle();
  }
  // Waits until every request sent so far has been answered and handled.
  void settle() {
    // Handling one answer can start more work, so a single wait is not enough; each of the three
    // rounds waits for quiet and then lets 0.3 seconds pass. A failed ASSERT ends this helper, not
    // the test that called it.
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(waitUntilQuiet(h.backend));
      h.advance(0.3);
    }
  }
  // The section titles on screen, top to bottom.
  std::vector<std::string> sectionTitles() {
    // Finds section headers by their text, so a title outside these four would not be reported at
    // all.
    auto labels = h.findAll<ui::Label>([](const ui::Label& l) {
      for (const char* title : {"验房通", "查验通", "维修通", "运营平台"})
        if (l.text() == title) return true;
      return false;
    });
    // The labels have different parents, so their bounds are converted to common coordinates
    // before their heights on screen are compared.
    std::sort(labels.begin(), labels.end(), [](const ui::Label* a, const ui::Label* b) {
      return a->convertRectTo(a->bounds(), nullptr).minY() <
             b->convertRectTo(b->bounds(), nullptr).minY();
    });
    std::vector<std::string> shown;
    for (auto* label : labels)
      if (h.isVisible(label)) shown.push_back(label->text());
    return shown;
  }
  // The item cells on screen by caption, in screen order.
  std::vector<PLWorkBenchCollectionViewCell*> cells(const std::string& caption = "") {
    auto found =
        h.findAll<PLWorkBenchCollectionViewCell>([&](const PLWorkBenchCollectionViewCell& c) {
          // An empty caption matches every cell, which is how captions() collects them all.
          return caption.empty() || c.nameLabel().text() == caption;
        });
    // Reading order: top to bottom, then left to right.
    std::sort(found.begin(), found.end(), [](const ui::View* a, const ui::View* b) {
      const ui::Rect ra = a->convertRectTo(a->bounds(), nullptr);
      const ui::Rect rb = b->convertRectTo(b->bounds(), nullptr);
      // Cells of one line share the same top edge, so the left edge decides between them.
      return ra.minY() != rb.minY() ? ra.minY() < rb.minY() : ra.minX() < rb.minX();
    });
    return found;
  }
  std::vector<std::string> captions() {
    std::vector<std::string> names;
    for (auto* cell : cells()) names.push_back(cell->nameLabel().text());
    return names;
  }
  // Taps the item with that caption (scrolling its section into view first).
  void tapItem(const std::string& caption) {
    // A section further down may have no cells until it is scrolled to, so each section is brought
    // to the top in turn and searched after a pump. If a caption occurs twice, the first in
    // reading order is tapped. Running through all sections without a match fails the test.
    auto table = bench->tableView();
    for (int64_t s = 0; s < table->numberOfSections(); ++s) {
      table->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, s), ui::TableViewScrollPosition::Top,
                                    false);
      h.pump();
      if (auto found = cells(caption); !found.empty()) {
        h.tap(found.front());
        h.pump();
        return;
      }
    }
    FAIL() << "no item " << caption;
  }
  // Whether a visible label or button shows the text.
  bool shows(const std::string& text) {
    // Compares the whole text, so a label that merely contains the words does not count.
    auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  ui::ViewController* pushed() {
    // With one controller on the stack the workbench itself is on top, and null then means that
    // nothing was pushed.
    return nav->viewControllers().size() > 1 ? nav->topViewController() : nullptr;
  }
  void back() {
    // Returning makes the workbench appear again and load again, which is why the helper ends with
    // settle(). Waiting for the toast to go keeps a later toast check from reading an old message.
    nav->popToRootViewController(false);
    h.advance(3);  // any toast has gone
    settle();
  }

  // Members are built in this order and destroyed in reverse: the resources and the harness exist
  // before the workbench is constructed and outlast it.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLWorkBenchViewController> bench = std::make_shared<PLWorkBenchViewController>();
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(Workbench, GreetsByTheHourTheHeaderWasBuiltAt) {
  // 2026-03-02 00:00 in Shanghai.
  const double midnight = 1772380800;
  // The screen opens at 05:00, so the loop's first case starts from a header built in the same
  // hour.
  os::Clock::setVirtualNow(midnight + 5 * 3600);
  open();
  struct Case {
    int hour;
    const char* greeting;
  };
  const Case cases[] = {{5, "晚上好"},  {6, "早上好"},  {11, "早上好"}, {12, "中午好"},
                        {13, "中午好"}, {14, "下午好"}, {17, "下午好"}, {18, "晚上好"}};
  // Flips after each case, so the two notifications take turns and each has to rebuild the header
  // for four of the eight hours.
  bool headImage = false;
  for (const Case& c : cases) {
    // Each case is checked at the last minute of its hour, so a greeting holds to the end: 11:59
    // is still morning, and 17:59 is still afternoon.
    os::Clock::setVirtualNow(midnight + c.hour * 3600 + 59 * 60);
    // Either notification rebuilds the header; nothing else does.
    os::NotificationCenter::defaultCenter().post(
        headImage ? "com.HeadImgChange.notification.pelor" : "com.switchCompany.notification.pelor",
        os::Value());
    headImage = !headImage;
    h.pump();
    // The name is masked as well: 张三丰 appears as 张*丰.
    EXPECT_TRUE(shows(std::string(c.greeting) + "，张*丰")) << c.hour;
  }
  // A screen built at 11:59 and shown again at 12:01 without a notification still says morning.
  os::Clock::setVirtualNow(midnight + 11 * 3600 + 59 * 60);
  os::NotificationCenter::defaultCenter().post("com.switchCompany.notification.pelor", os::Value());
  h.pump();
  os::Clock::setVirtualNow(midnight + 12 * 3600 + 1 * 60);
  // Covering the workbench and coming back makes it appear again without any notification, which
  // must leave the 11:59 greeting in place.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  back();
  EXPECT_TRUE(shows("早上好，张*丰"));
  EXPECT_FALSE(shows("中午好，张*丰"));
}

TEST_F(Workbench, AnOrganisationTheUserNoLongerBelongsToIsForgotten) {
  // Replaces the user from SetUp. The current company, 乙公司, is in neither of the two structures,
  // so the stored name has to go and the header falls back to 甲公司, the first of them.
  signIn(
      os::Value{{"accountId", "A1"},
                {"companyStructures", {{{"companyName", "甲公司"}}, {{"companyName", "丙公司"}}}},
                {"companyName", "乙公司"}});
  open();
  EXPECT_FALSE(user()->storedCompanyName.has_value());
  auto* line = h.find<ui::Label>(
      [](const ui::Label& l) { return l.attributedText().string().rfind("当前组织:", 0) == 0; });
  ASSERT_NE(line, nullptr);
  // Compares as many bytes as the expected prefix has, up to and including the space, and leaves
  // out whatever the inline image adds to the string.
  EXPECT_EQ(line->attributedText().string().substr(0, std::string("当前组织:甲公司 ").size()),
            "当前组织:甲公司 ");
  // The arrow follows the name as an inline image.
  const auto text = line->attributedText();
  const auto& runs = text.runs();
  // Checked before back() is called, which is undefined on an empty container.
  ASSERT_FALSE(runs.empty());
  ASSERT_TRUE(runs.back().attributes.attachment.has_value());
  EXPECT_EQ(runs.back().attributes.attachment->bounds.size, (ui::Size{12, 8}));
}

TEST_F(Workbench, SectionsFollowTheFixedOrderWithOnlyShownItemsOfKnownModules) {
  // The answer is deliberately out of order. Sections take their fixed order, while items keep the
  // server's order within a section, so 报单 stays before 接单. Of the seven items, the hidden one and
  // the one from an unknown module drop out, and 维修通, having no items, gets no section.
  h.backend.reply(kFunctions,
                  answer(os::Value{item("报单", "运营平台"), item("集中查验", "查验通"),
                                   item("隐藏", "验房通", false), item("模拟验收", "验房通"),
                                   item("别处", "其他模块"), item("正式交付", "验房通"),
                                   item("接单", "运营平台")}));
  open();
  EXPECT_EQ(sectionTitles(), (std::vector<std::string>{"验房通", "查验通", "运营平台"}));
  EXPECT_EQ(captions(),
            (std::vector<std::string>{"模拟验收", "正式交付", "集中查验", "报单", "接单"}));
  EXPECT_FALSE(shows("暂无权限"));
}

TEST_F(Workbench, NoPermissionShowsUntilAnAnswerBringsASection) {
  // The view's load and the appearance's both wait at the server.
  const auto answerOf = replyOf(answer(os::Value::array({item("模拟验收", "验房通")})));
  // Each holdOnce catches one request, so two are needed; with a single one the other load would
  // bring the section before the first checks.
  const auto first = h.backend.holdOnce(kFunctions, answerOf);
  const auto second = h.backend.holdOnce(kFunctions, answerOf);
  nav = std::make_shared<ui::NavigationController>(bench);
  h.setRoot(nav);
  h.pump();
  EXPECT_TRUE(shows("暂无权限"));
  EXPECT_TRUE(sectionTitles().empty());
  h.backend.release(first);
  h.backend.release(second);
  settle();
  EXPECT_FALSE(shows("暂无权限"));
  EXPECT_EQ(sectionTitles(), std::vector<std::string>{"验房通"});
}

TEST_F(Workbench, AListWithoutAShownItemOfAKnownModuleShowsNoPermission) {
  struct Case {
    const char* what;
    os::Value list;
  };
  // Module names are compared as a whole: 验房 is not 验房通, and an empty name matches no section.
  const Case cases[] = {
      {"empty", os::Value::array()},
      {"nothing shown",
       os::Value{item("模拟验收", "验房通", false), item("接单", "运营平台", false)}},
      {"unknown modules", os::Value{item("模拟验收", "验房"), item("接单", "")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.backend.reply(kFunctions, answer(c.list));
    // A new screen for each case, so the label is not left over from the case before.
    bench = std::make_shared<PLWorkBenchViewController>();
    open();
    EXPECT_TRUE(shows("暂无权限"));
    EXPECT_TRUE(sectionTitles().empty());
    EXPECT_TRUE(cells().empty());
  }
}

TEST_F(Workbench, TheKeptListShowsBeforeTheServersAnswerReplacesIt) {
  // Stored under A1, the account signed in by SetUp, because the kept list is looked up by
  // account.
  PLHistorySearchFileManager::writeHistorySearchData(os::Value::array({item("报单", "运营平台")}),
                                                     PLHomeHandel::kFunctionListHistory, "A1");
  const auto answerOf = replyOf(answer(os::Value::array({item("模拟验收", "验房通")})));
  const auto first = h.backend.holdOnce(kFunctions, answerOf);
  const auto second = h.backend.holdOnce(kFunctions, answerOf);
  nav = std::make_shared<ui::NavigationController>(bench);
  h.setRoot(nav);
  // Both server answers are still held, so a 报单 cell can come from the kept list alone.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !cells("报单").empty(); }, 10));
  EXPECT_EQ(sectionTitles(), std::vector<std::string>{"运营平台"});
  h.backend.release(first);
  h.backend.release(second);
  settle();
  EXPECT_EQ(sectionTitles(), std::vector<std::string>{"验房通"});
  EXPECT_EQ(captions(), std::vector<std::string>{"模拟验收"});
}

TEST_F(Workbench, TheWaitingCountBadgesQuoteApprovalInEverySection) {
  // The item appears in two modules on purpose: the count belongs to the name, so both cells must
  // show it, while 报单 next to one of them must not.
  h.backend.reply(kFunctions, answer(os::Value{item("报价审批", "维修通"), item("报单", "运营平台"),
                                               item("报价审批", "运营平台")}));
  h.backend.reply(kCount, answer(3));
  open();
  auto approvals = cells("报价审批");
  ASSERT_EQ(approvals.size(), 2u);
  for (auto* cell : approvals) {
    EXPECT_TRUE(h.isVisible(&cell->iconView()));
    EXPECT_EQ(cell->contentLab().text(), "3");
  }
  ASSERT_EQ(cells("报单").size(), 1u);
  EXPECT_FALSE(h.isVisible(&cells("报单").front()->iconView()));
  // A failed count still reloads the table: the new list shows, with no count on its items.
  h.backend.reply(kFunctions,
                  answer(os::Value{item("报价审批", "维修通"), item("接单", "维修通")}));
  // The count of 3 from the first load must not survive this failure; the item is expected without
  // a badge, not with the old number.
  h.backend.reply(kCount, R"({"success":0,"error":"忙"})");
  h.pullToRefresh(bench->tableView().get());
  settle();
  EXPECT_EQ(captions(), (std::vector<std::string>{"报价审批", "接单"}));
  ASSERT_EQ(cells("报价审批").size(), 1u);
  EXPECT_FALSE(h.isVisible(&cells("报价审批").front()->iconView()));
}

TEST_F(Workbench, EachProjectManagerAnswerReplacesTheUsersEntries) {
  // Puts an older entry in the kept data first, so the test can tell replacing from appending: M0
  // must be gone once the answer is in.
  PLHistorySearchFileManager::writeHistorySearchData(
      os::Value{{{"project_id", "OLD"}, {"id", "M0"}, {"type", "1"}}},
      PLUIHandle::kProjectManagerHistory, "A1");
  h.backend.reply(kManagers,
                  answer(os::Value{{{"project_id", "P1"}, {"id", "M1"}, {"type", "0"}},
                                   {{"project_id", "P2"}, {"id", "M2"}, {"type", "1"}}}));
  open();
  std::vector<std::string> entries;
  // Joins the three fields as project/id/type, so one comparison checks the contents, the count
  // and the order.
  for (const auto& e : user()->permissionArray)
    entries.push_back(e->project_id.value_or("") + "/" + e->ID.value_or("") + "/" +
                      e->type.value_or(""));
  EXPECT_EQ(entries, (std::vector<std::string>{"P1/M1/0", "P2/M2/1"}));
  // The query is the empty body.
  auto sent = h.backend.lastRequest(kManagers);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->json(), os::Value::object());
}

TEST_F(Workbench, AnEarlierLoadAnsweringLastChangesNothing) {
  // The view's load goes first, the appearance's second; the first answers last.
  const auto lateFunctions =
      h.backend.holdOnce(kFunctions, replyOf(answer(os::Value::array({item("报单", "运营平台")}))));
  // The held reply is for the first request alone; this one answers the request after it at once.
  h.backend.reply(kFunctions, answer(os::Value::array({item("模拟验收", "验房通")})));
  const auto lateManagers = h.backend.holdOnce(
      kManagers, replyOf(answer(os::Value{{{"project_id", "OLD"}, {"type", "0"}}})));
  h.backend.reply(kManagers, answer(os::Value{{{"project_id", "NEW"}, {"type", "1"}}}));
  // The held replies go to the view's load only when its requests reach the server before the
  // appearance's leave.
  bench->loadViewIfNeeded();
  // Waits until the server has both requests of the view's load, so the two held replies are taken
  // up before the appearance can send its own.
  ASSERT_TRUE(os::MainQueue::runUntil([&] {
    return h.backend.requests(kFunctions).size() == 1 && h.backend.requests(kManagers).size() == 1;
  }));
  // The view is already loaded, so showing it adds just the appearance's requests, and their
  // answers are handled while the first ones are still held.
  open();
  h.backend.release(lateFunctions);
  h.backend.release(lateManagers);
  settle();
  // Proves that two loads really took place; with a single request there would be no late answer
  // to ignore.
  ASSERT_EQ(h.backend.requests(kFunctions).size(), 2u);
  EXPECT_EQ(sectionTitles(), std::vector<std::string>{"验房通"});
  EXPECT_EQ(captions(), std::vector<std::string>{"模拟验收"});
  ASSERT_EQ(user()->permissionArray.size(), 1u);
  EXPECT_EQ(user()->permissionArray.front()->project_id, "NEW");
}

TEST_F(Workbench, ATappedItemRoutesByItsNameAndTheUsersRoles) {
  const char* names[] = {"模拟验收", "工地开放", "正式交付", "问题整改", "实时看板",
                         "转交审批", "集中查验", "前介看板", "承接查验", "接单",
                         "报价审批", "报单",     "维修任务", "验房指引", "未知功能"};
  os::Value list = os::Value::array();
  const char* modules[] = {"验房通", "查验通", "维修通", "运营平台"};
  // Dividing the index by four spreads the fifteen names over the four modules: 0 to 3 go to 验房通,
  // and 12 to 14 to 运营平台. The module has no bearing on the routing; 接单, at index 9, is tapped
  // under 维修通 here.
  for (size_t i = 0; i < std::size(names); ++i) list.push_back(item(names[i], modules[i / 4]));
  h.backend.reply(kFunctions, answer(list));
  open();

  using Check = std::function<bool(ui::ViewController*)>;
  // The null pointer passed in just carries a type; it is never dereferenced. The returned check
  // tests the pushed controller against that type.
  auto is = [](auto* typed) {
    return [](ui::ViewController* vc) {
      return dynamic_cast<std::remove_pointer_t<decltype(typed)>*>(vc) != nullptr;
    };
  };
  // Three names open the same controller class, so the house type and the title have to be
  // compared to tell them apart.
  auto house = [](int64_t type, const char* title) -> Check {
    return [=](ui::ViewController* vc) {
      auto* home = dynamic_cast<PLCheckHouseHomeViewController*>(vc);
      return home && home->houseType() == type && home->title() == title;
    };
  };
  struct Case {
    const char* name;
    const char* permission;
    Check opens;        // nullptr: nothing is pushed
    const char* toast;  // with nothing pushed
  };
  // Each item asks for its own role: 正式交付 opens with AP01 but not with AP02. Two outcomes do not
  // depend on a role: 维修任务 announces that it is still being built even to a user with no
  // permission, and an unknown name is refused even with a long list of codes.
  const Case cases[] = {
      {"模拟验收", "AP01", house(3, "模拟验收"), nullptr},
      {"工地开放", "AP01", house(2, "工地开放"), nullptr},
      {"正式交付", "AP01", house(1, "正式交付"), nullptr},
      {"正式交付", "AP02", nullptr, "您无权限查看"},
      {"问题整改", "AP07", is((PLProblemRepairHomeViewController*)nullptr), nullptr},
      {"问题整改", "AP06", nullptr, "您无权限查看"},
      {"实时看板", "AP02", is((PLDataCountHomeViewController*)nullptr), nullptr},
      {"转交审批", "AP06", is((PLHomeApproveViewController*)nullptr), nullptr},
      {"集中查验", "AP09", is((PLTaskViewController*)nullptr), nullptr},
      {"前介看板", "AP08", is((PLUIHomeViewController*)nullptr), nullptr},
      {"承接查验", "AP11", is((PLRXTaskViewController*)nullptr), nullptr},
      {"接单", "AP10", is((PLMissionViewController*)nullptr), nullptr},
      {"报价审批", "AP10", is((PLApprovalAndOfferViewController*)nullptr), nullptr},
      {"报价审批", "AP01", nullptr, "您无权限查看"},
      {"报单", "AP10", is((PLRecordingViewController*)nullptr), nullptr},
      {"维修任务", "", nullptr, "现场助手正在全力开发中..."},
      {"验房指引", "AP01", nullptr, "现场助手正在全力开发中..."},
      {"未知功能", "AP01AP02AP06AP07AP08AP09AP10AP11AP12AP13AP99", nullptr, "您无权限查看"},
      {"模拟验收", "", nullptr, "您无权限查看"},
  };
  // The board asks for consent to this version's policy until it was given.
  os::UserDefaults::standard().setString(
      os::format("agreementReadFlag%@", PLString::versionString()), "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " with " + c.permission);
    // Set on the live user after the list is on screen and with no reload before the tap, so the
    // role must be read when the item is tapped.
    user()->setPermission(std::string(c.permission));
    tapItem(c.name);
    h.advance(0.5);  // the push animation ends
    // An empty function converts to false, which marks the cases where a toast is expected instead
    // of a page.
    if (c.opens) {
      ASSERT_NE(pushed(), nullptr);
      EXPECT_TRUE(c.opens(pushed()));
      EXPECT_TRUE(pushed()->hidesBottomBarWhenPushed());
    } else {
      EXPECT_EQ(pushed(), nullptr);
      EXPECT_EQ(h.toast(), c.toast);
    }
    back();
  }
}

TEST_F(Workbench, SecondLineItemsAreRenamedOutsideTheirOwnEnterpriseAndRouteEitherWay) {
  struct Case {
    const char* enterprise;
    const char* shown;
  };
  // The server sends the same name both times. Enterprise 10009 sees it unchanged, and 20001 sees
  // 承接查验整改; both captions must lead to the same page.
  for (const Case& c : {Case{"10009", "瑞克问题整改"}, Case{"20001", "承接查验整改"}}) {
    SCOPED_TRACE(c.enterprise);
    user()->enterpriseId = c.enterprise;
    user()->setPermission(std::string("AP13"));
    h.backend.reply(kFunctions, answer(os::Value::array({item("瑞克问题整改", "查验通")})));
    // Built after the enterprise was changed, so nothing named for the previous one is carried
    // over.
    bench = std::make_shared<PLWorkBenchViewController>();
    open();
    EXPECT_EQ(captions(), std::vector<std::string>{c.shown});
    // Milliseconds, cut to a whole number as the address expects. Taken before the tap, so the
    // exact match below relies on the test clock standing at the same millisecond when the address
    // is built.
    const std::string before = std::to_string(static_cast<int64_t>(os::Clock::now() * 1000));
    tapItem(c.shown);
    h.advance(0.5);  // the push animation ends
    auto* page = dynamic_cast<PLRXWebViewController*>(pushed());
    ASSERT_NE(page, nullptr);
    // The test back-end host (the client talks to the fake back-end), stamped with now.
    EXPECT_EQ(page->URLString(),
              "https://test.backend.invalid/h5/rexa/problemRectificationList?_T=" + before);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
  }
}

TEST_F(Workbench, TheDashboardPagesOpenTheirAddressOrToastTheFailure) {
  // The codes are joined in one string, and together they let the same user open both items.
  user()->setPermission(std::string("AP11AP99"));
  h.backend.reply(kFunctions, answer(os::Value{item("承接查验看板", "运营平台"),
                                               item("数据罗盘", "运营平台")}));
  // The result is the address itself as a plain string, and that is what the pushed page must
  // open.
  h.backend.reply(kBi, answer("https://bi.example/report"));
  h.backend.reply(kDashboard, R"({"success":0,"error":"看板暂不可用"})");
  open();

  tapItem("承接查验看板");
  // The page is pushed once the address has arrived, not by the tap itself, so the test waits for
  // it.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return pushed() != nullptr; }, 10));
  h.advance(0.5);  // the push animation ends
  auto* page = dynamic_cast<PLWebViewController*>(pushed());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->URLString(), "https://bi.example/report");
  EXPECT_TRUE(page->hidesBottomBarWhenPushed());
  auto bi = h.backend.lastRequest(kBi);
  ASSERT_TRUE(bi);
  EXPECT_EQ(bi->method, "GET");
  EXPECT_EQ(bi->query, "type=3");
  back();

  tapItem("数据罗盘");
  // The toast is caught while it is on screen. The stack is checked after settling, so a page
  // pushed late would still be noticed.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.toast() == "看板暂不可用"; }, 10));
  settle();
  EXPECT_EQ(pushed(), nullptr);
  auto dashboard = h.backend.lastRequest(kDashboard);
  ASSERT_TRUE(dashboard);
  EXPECT_EQ(dashboard->query, "type=0");
}

TEST_F(Workbench, OnlyTheExactProductionBaseOpensTheProductionHostAndHidesTheBadge) {
  struct Case {
    const char* base;
    const char* course;
    bool badge;
  };
  // The two bases differ in the final slash alone. Without it the base does not count as
  // production, so the course opens on the test host and the badge shows.
  const Case cases[] = {
      {kProductionApi, "https://backend.invalid/h5/help/course", false},
      {"https://backend.invalid/api/v1", "https://test.backend.invalid/h5/help/course", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // Has to come before the new screen is built, so that the badge and the links are worked out
    // from this base.
    PLHTTPManager::shareManager().setBaseUrl(c.base);
    bench = std::make_shared<PLWorkBenchViewController>();
    nav = std::make_shared<ui::NavigationController>(bench);
    h.setRoot(nav);
    h.pump();
    ASSERT_NE(bench->badgeWindow(), nullptr);
    EXPECT_EQ(!bench->badgeWindow()->isHidden(), c.badge);
    auto store = os::WebsiteDataStore::defaultDataStore();
    // Puts a record in the store first; otherwise finding it empty after the tap would prove
    // nothing.
    store->recordData("backend.invalid", {os::kWebsiteDataTypeCookies});
    h.tap(h.label("-->戳我进入教学小课堂"));
    h.advance(0.5);
    auto* page = dynamic_cast<PLRXWebViewController*>(pushed());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->URLString(), c.course);
    EXPECT_TRUE(store->records().empty()) << "the course opens on emptied web data";
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
  }
}

// The environment badge floats where a bottom sheet's bar never lies: its buttons take the taps
// that the screen hit-tests through the badge's window.
TEST_F(Workbench, TheBadgeLeavesABottomSheetsButtonsFree) {
  // This base has no final slash, so the badge is on screen. With a hidden badge the taps below
  // would pass without testing anything.
  PLHTTPManager::shareManager().setBaseUrl("https://backend.invalid/api/v1");
  bench = std::make_shared<PLWorkBenchViewController>();
  nav = std::make_shared<ui::NavigationController>(bench);
  h.setRoot(nav);
  h.pump();
  ASSERT_NE(bench->badgeWindow(), nullptr);
  ASSERT_FALSE(bench->badgeWindow()->isHidden());
  // Both buttons close the sheet, so each one gets a sheet and a counter of its own.
  for (const char* button : {"确定", "取消"}) {
    SCOPED_TRACE(button);
    auto sheet = PLSelectTimeDatePickerView::create(ui::Rect(), "选择时间", 0);
    int chosen = 0;
    sheet->setDidSelectDate([&](const std::string&) { ++chosen; });
    sheet->show();
    h.advance(0.3);
    h.tap(h.button(button));
    h.advance(0.3);
    // Confirming reports one date and cancelling reports none. A tap swallowed by the badge's
    // window would leave the counter at 0 and the sheet in place.
    EXPECT_EQ(chosen, std::string(button) == "确定" ? 1 : 0);
    EXPECT_EQ(sheet->superview(), nullptr);
  }
}

}  // namespace
