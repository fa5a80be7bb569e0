// The message centre, driven as a person uses it against the fake back-end: loading and paging,
// reading messages, the badge, "all read" and the screen each message opens.
#include "workbench/PLMessageCenterListViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "tests/workbench/SettleRequests.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLChangeNotificationViewController.h"
#include "workbench/home/PLMessageCenterListCell.h"

namespace {

constexpr const char* kList = "app/home/queryBaseMsg";
constexpr const char* kUpdate = "app/home/updateMsg";

os::Value message(int64_t id, const std::string& type = "3", const std::string& status = "1",
                  const std::string& information = "") {
  return os::Value{{"id", id},
                   {"msgType", type},
                   {"msgStatus", status},
                   {"orderTitle", "消息" + std::to_string(id)},
                   {"information", information.empty() ? "内容" + std::to_string(id) : information},
                   {"orderId", "T" + std::to_string(id)},
                   {"progressReportId", "P" + std::to_string(id)},
                   {"sendTime", "2026-12-01 08:00"}};
}

// A reply of `count` messages with ids from `first`.
std::string page(int64_t first, int64_t count) {
  os::Value list = os::Value::array();
  for (int64_t i = 0; i < count; ++i) list.push_back(message(first + i));
  return os::Value{{"success", 1}, {"result", {{"resultList", list}}}}.dump();
}
std::string pageOf(const std::vector<os::Value>& messages) {
  os::Value list = os::Value::array();
  for (const auto& m : messages) list.push_back(m);
  return os::Value{{"success", 1}, {"result", {{"resultList", list}}}}.dump();
}
FakeBackend::Reply failure(const std::string& text) {
  FakeBackend::Reply reply;
  reply.body = os::Value{{"success", 0}, {"error", text}}.dump();
  return reply;
}
std::string pageNoOf(const FakeBackend::Request& request) {
  const auto at = request.query.find("pageNo=");
  return at == std::string::npos ? "" : request.query.substr(at + 7);
}

struct MessageScene {
  explicit MessageScene(bool signedIn = true) {
    if (signedIn) signInUser("A1");
  }

  // Opens the screen as the first tab's root and waits for its first page.
  void open(const std::string& firstPage, int64_t unread = 0) {
    h.backend.reply(kList, firstPage);
    list->setUnReadMessageCount(unread);
    nav = std::make_shared<ui::NavigationController>(list);
    h.setRoot(nav);
    settle(kList, 1);
  }
  void settle(const std::string& path, size_t count) { settleRequests(h, path, count); }
  ui::TableView& table() { return list->mTableView(); }
  int64_t rows() { return table().numberOfRowsInSection(0); }
  double heightOf(int64_t row) {
    return table().rectForRowAtIndexPath(ui::IndexPath::forRow(row, 0)).height();
  }
  PLMessageCenterListCell* cellAt(int64_t row) {
    table().scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::None,
                                   false);
    h.pump();
    return dynamic_cast<PLMessageCenterListCell*>(
        table().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  void tapRow(int64_t row) {
    h.tapRow(&table(), ui::IndexPath::forRow(row, 0));
    h.advance(0.5);
  }
  // Whether a label with the text is on screen (not failing when there is none).
  bool showsLabel(const std::string& text) {
    return h.find<ui::Label>([&](const ui::Label& l) { return l.text() == text; }) != nullptr;
  }
  ui::RefreshState footerState() { return table().mj_footer()->state(); }
  bool emptyStateShows(const std::string& text) {
    return h.isVisible(list->noContentView().get()) &&
           list->noContentView()->noContentRemark()->text() == text;
  }
  static void setBadge(long n) {
    ui::Application::shared().setApplicationIconBadgeNumber(n);
    os::PushClient::shared().setBadge(n);
  }
  static long badge() { return ui::Application::shared().applicationIconBadgeNumber(); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLMessageCenterListViewController> list =
      std::make_shared<PLMessageCenterListViewController>();
  std::shared_ptr<ui::NavigationController> nav;
};

// ---- loading and paging ----

TEST(PLMessageCenterList, AsksForThePageOfTheSignedInAccount) {
  for (bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "signed in" : "nobody signed in");
    MessageScene s(signedIn);
    s.open(page(1, 0));
    auto request = s.h.backend.lastRequest(kList);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->query, "pageSize=20&pageNo=1");
    EXPECT_EQ(request->json(), (os::Value{{"accountId", signedIn ? "A1" : ""}}));
  }
}

TEST(PLMessageCenterList, AnEmptyFirstPageShowsTheEmptyStateWithoutRows) {
  MessageScene s;
  s.open(page(1, 0));
  EXPECT_EQ(s.rows(), 0);
  EXPECT_TRUE(s.emptyStateShows("还没有消息"));
  EXPECT_EQ(s.list->noContentView()->noContentImgView()->image(),
            ui::Image::named("no_messageMark"));
  EXPECT_FALSE(s.showsLabel("仅显示近一个月的通知哦"));
  EXPECT_EQ(s.footerState(), ui::RefreshState::NoMoreData);
  EXPECT_EQ(s.h.alertTitle(), std::nullopt);
}

TEST(PLMessageCenterList, AShortPageEndsTheListAndAFullOneKeepsTheFooter) {
  struct Case {
    int64_t count;
    ui::RefreshState footer;
  };
  for (const auto& c : {Case{20, ui::RefreshState::Idle}, Case{19, ui::RefreshState::NoMoreData},
                        Case{1, ui::RefreshState::NoMoreData}}) {
    SCOPED_TRACE(c.count);
    MessageScene s;
    s.open(page(1, c.count));
    EXPECT_EQ(s.rows(), c.count + 1);  // the messages and the closing row
    EXPECT_EQ(s.footerState(), c.footer);
    EXPECT_FALSE(s.h.isVisible(s.list->noContentView().get()));
  }
}

TEST(PLMessageCenterList, TheNextPageIsAppendedUnderTheClosingRow) {
  MessageScene s;
  s.open(page(1, 20));
  s.h.backend.reply(kList, page(21, 5));
  s.h.loadMore(&s.table());
  s.settle(kList, 2);
  EXPECT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "2");
  EXPECT_EQ(s.list->currentPage(), 2);
  EXPECT_EQ(s.rows(), 26);
  EXPECT_EQ(s.list->msgCenterHandel()->messageAt(20)->Id, 21);
  EXPECT_EQ(s.footerState(), ui::RefreshState::NoMoreData);
  auto* last = s.cellAt(24);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->problemLabel().text(), "消息25");
  s.cellAt(25);
  EXPECT_TRUE(s.showsLabel("仅显示近一个月的通知哦"));
}

TEST(PLMessageCenterList, AFailedNextPageKeepsTheRowsAndGoesBackAPage) {
  MessageScene s;
  s.open(page(1, 20));
  s.h.backend.reply(kList, failure("服务繁忙"));
  s.h.loadMore(&s.table());
  s.settle(kList, 2);
  EXPECT_EQ(s.list->currentPage(), 1);
  EXPECT_EQ(s.h.toast(), "服务繁忙");
  EXPECT_EQ(s.rows(), 21);
  EXPECT_FALSE(s.table().mj_footer()->isRefreshing());
  // The next pull asks for page 2 again.
  s.h.backend.reply(kList, page(21, 20));
  s.h.advance(2.1);
  s.list->setHiddenNoContentView(true);
  s.h.loadMore(&s.table());
  s.settle(kList, 3);
  EXPECT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "2");
  EXPECT_EQ(s.rows(), 41);
}

TEST(PLMessageCenterList, AFailedFirstLoadOffersARetryThatLoadsTheFirstPage) {
  MessageScene s;
  s.h.backend.reply(kList, failure("网络异常"));
  s.list->setUnReadMessageCount(0);
  s.nav = std::make_shared<ui::NavigationController>(s.list);
  s.h.setRoot(s.nav);
  s.settle(kList, 1);
  EXPECT_EQ(s.list->currentPage(), 0);
  EXPECT_EQ(s.h.toast(), "网络异常");
  EXPECT_TRUE(s.emptyStateShows("网络不给力，点击重新加载"));
  EXPECT_EQ(s.rows(), 0);

  s.h.backend.reply(kList, page(1, 3));
  s.h.tap(s.list->noContentView());
  s.settle(kList, 2);
  EXPECT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "1");
  EXPECT_EQ(s.list->currentPage(), 1);
  EXPECT_EQ(s.rows(), 4);
  EXPECT_FALSE(s.h.isVisible(s.list->noContentView().get()));
}

TEST(PLMessageCenterList, AReplyWithoutAListKeepsTheMessages) {
  for (const char* result :
       {R"({})", R"({"resultList":"none"})", R"(null)", R"({"resultList":{}})"}) {
    SCOPED_TRACE(result);
    MessageScene s;
    s.open(page(1, 20));
    s.h.backend.reply(kList, std::string(R"({"success":1,"result":)") + result + "}");
    s.h.pullToRefresh(&s.table());
    s.settle(kList, 2);
    EXPECT_EQ(s.rows(), 21);
    EXPECT_EQ(s.list->msgCenterHandel()->messageAt(0)->Id, 1);
  }
}

TEST(PLMessageCenterList, RowHeightsFollowTheTextAndTheApprovalLine) {
  const std::string text(120, 'x');
  struct Case {
    std::string type;
    double extra;
  };
  const std::vector<Case> cases = {{"1", 131}, {"2", 131}, {"6", 131}, {"3", 85},
                                   {"5", 85},  {"", 85},   {"abc", 85}};
  std::vector<os::Value> messages;
  for (size_t i = 0; i < cases.size(); ++i)
    messages.push_back(message(static_cast<int64_t>(i + 1), cases[i].type, "1", text));
  MessageScene s;
  s.open(pageOf(messages));
  const double textHeight =
      PLString::calculateHeightWithText(text, PLRegularFont(12), PLScreenWidth() - 50);
  ASSERT_GT(textHeight, 17);  // several lines
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_DOUBLE_EQ(s.heightOf(static_cast<int64_t>(i)), textHeight + cases[i].extra)
        << "type " << cases[i].type;
  EXPECT_DOUBLE_EQ(s.heightOf(static_cast<int64_t>(cases.size())), 94);
}

TEST(PLMessageCenterList, HeightsAreMeasuredAgainOnlyAfterAReloadFromTheFirstPage) {
  MessageScene s;
  s.open(pageOf({message(1, "3", "0", std::string(200, 'x'))}));
  const double tall = s.heightOf(0);
  // Marking the message read reloads its row: the height stays.
  s.h.backend.reply(kUpdate, R"({"success":1,"result":true})");
  s.tapRow(0);
  s.settle(kUpdate, 1);
  s.nav->popViewController(false);
  s.h.pump();
  EXPECT_DOUBLE_EQ(s.heightOf(0), tall);
  // A reload from page 1 measures the new text.
  s.h.backend.reply(kList, pageOf({message(1, "3", "1", "短")}));
  s.h.pullToRefresh(&s.table());
  s.settle(kList, 2);
  EXPECT_LT(s.heightOf(0), tall);
  EXPECT_DOUBLE_EQ(
      s.heightOf(0),
      PLString::calculateHeightWithText("短", PLRegularFont(12), PLScreenWidth() - 50) + 85);
}

TEST(PLMessageCenterList, APullDropsTheAnswerOfAPageAskedForBeforeIt) {
  for (bool pageTwoFails : {false, true}) {
    SCOPED_TRACE(pageTwoFails ? "page 2 fails" : "page 2 answers");
    MessageScene s;
    s.open(page(1, 20));
    // Page 2 answers late; the pull's page 1 at once, with other messages.
    const std::string pageTwo = pageTwoFails ? failure("超时").body : page(21, 20);
    const std::string fresh = page(100, 20);
    FakeBackend::Reply late;
    late.body = pageTwo;
    const auto held = s.h.backend.holdOnce(kList, late);
    s.h.backend.reply(kList, fresh);
    s.h.loadMore(&s.table());
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kList).size() == 2; }));
    ASSERT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "2");
    s.h.pullToRefresh(&s.table());
    s.settle(kList, 3);
    s.h.backend.release(held);
    s.settle(kList, 3);
    EXPECT_EQ(s.rows(), 21);
    EXPECT_EQ(s.list->msgCenterHandel()->messageAt(0)->Id, 100);
    EXPECT_EQ(s.list->msgCenterHandel()->messageAt(19)->Id, 119);
    EXPECT_EQ(s.list->currentPage(), 1);
    EXPECT_EQ(s.h.toast(), "");
    EXPECT_FALSE(s.h.isVisible(s.list->noContentView().get()));
  }
}

// ---- reading and opening ----

TEST(PLMessageCenterList, AReadMessageOpensWithoutARequest) {
  MessageScene s;
  s.open(pageOf({message(7, "5", "1")}));
  s.tapRow(0);
  auto* shown = s.h.visibleControllerAs<PLChangeNotificationViewController>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->detailModel()->Id, 7);
  EXPECT_TRUE(s.h.backend.requests(kUpdate).empty());
  EXPECT_TRUE(s.h.isVisible(s.h.label("消息7")));
}

TEST(PLMessageCenterList, OpeningAnUnreadMessageMarksItReadAndLowersTheBadge) {
  struct Case {
    long badgeBefore;
    int64_t unread;
    long badgeAfter;
    int64_t unreadAfter;
  };
  for (const auto& c : {Case{3, 0, 2, 0}, Case{0, 0, 0, 0}, Case{4, 4, 3, 3}}) {
    SCOPED_TRACE(c.badgeBefore);
    MessageScene s;
    MessageScene::setBadge(c.badgeBefore);
    s.open(pageOf({message(123, "5", "0"), message(124, "5", "0")}), c.unread);
    auto* row = s.cellAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(s.h.isVisible(&row->flagImgView()));
    s.h.backend.reply(kUpdate, R"({"success":1,"result":true})");
    s.tapRow(0);
    s.settle(kUpdate, 1);
    EXPECT_EQ(s.h.toast(), "");
    auto request = s.h.backend.lastRequest(kUpdate);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->json(), (os::Value{{"id", "123"}}));
    EXPECT_EQ(MessageScene::badge(), c.badgeAfter);
    EXPECT_EQ(os::PushClient::shared().badge(), c.badgeAfter);
    EXPECT_EQ(s.list->unReadMessageCount(), c.unreadAfter);
    EXPECT_EQ(s.list->msgCenterHandel()->messageAt(0)->msgStatus, "1");
    EXPECT_EQ(s.h.visibleControllerAs<PLChangeNotificationViewController>()->detailModel()->Id,
              123);
    s.nav->popViewController(false);
    s.h.pump();
    row = s.cellAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(s.h.isVisible(&row->flagImgView()));
    EXPECT_EQ(s.list->msgCenterHandel()->messageAt(1)->msgStatus, "0");
  }
}

TEST(PLMessageCenterList, AFailedReadUpdateOpensNothing) {
  MessageScene s;
  MessageScene::setBadge(2);
  s.open(pageOf({message(9, "1", "0")}));
  s.h.backend.reply(kUpdate, failure("更新失败"));
  s.tapRow(0);
  s.settle(kUpdate, 1);
  EXPECT_EQ(s.h.toast(), "更新失败");
  EXPECT_EQ(s.h.visibleController(), s.list.get());
  EXPECT_EQ(MessageScene::badge(), 2);
  EXPECT_EQ(s.list->msgCenterHandel()->messageAt(0)->msgStatus, "0");
}

TEST(PLMessageCenterList, EachTypeOpensItsScreen) {
  MessageScene s;
  s.open(pageOf({message(1, "1"), message(2, "2"), message(6, "6"), message(5, "5"), message(8, ""),
                 message(4, " 1x")}));

  // Back on the list once the opened screen's own requests have ended and whatever they left
  // over the rows (loading indicator, failure toast) has run out.
  auto back = [&] {
    s.nav->popViewController(false);
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.advance(3);
  };

  s.tapRow(0);
  auto* unhandled = s.h.visibleControllerAs<PLMissionUnhandleADetailViewController>();
  ASSERT_NE(unhandled, nullptr);
  EXPECT_EQ(unhandled->taskID(), "T1");

  back();
  s.tapRow(1);
  auto* report = s.h.visibleControllerAs<PLMissionProgressReportResultViewController>();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->navTitle(), "非正常关闭审批详情");
  EXPECT_EQ(report->reportId(), "P2");
  EXPECT_EQ(report->taskId(), "T2");

  back();
  s.tapRow(2);
  auto* income = s.h.visibleControllerAs<PLOrderCenterIncomeApproveResultViewController>();
  ASSERT_NE(income, nullptr);
  EXPECT_EQ(income->progressId(), "P6");

  for (int64_t row : {3, 4}) {
    back();
    s.tapRow(row);
    auto* change = s.h.visibleControllerAs<PLChangeNotificationViewController>();
    ASSERT_NE(change, nullptr) << row;
    EXPECT_EQ(change->detailModel(),
              s.list->msgCenterHandel()->messageAt(static_cast<size_t>(row)));
  }
  EXPECT_TRUE(s.h.backend.requests(kUpdate).empty());

  // The closing row opens nothing.
  back();
  s.tapRow(6);
  EXPECT_EQ(s.h.visibleController(), s.list.get());
}

// ---- all read ----

TEST(PLMessageCenterList, AllReadWithAnEmptyListSendsNothing) {
  MessageScene s;
  s.open(page(1, 0));
  s.h.tap(s.h.button("全部已读"));
  s.h.pump();
  EXPECT_TRUE(s.h.backend.requests(kUpdate).empty());
  EXPECT_EQ(s.h.backend.requests(kList).size(), 1u);
}

TEST(PLMessageCenterList, AllReadMarksEverythingAndReloadsTheFirstPage) {
  struct Case {
    long badge;
    int64_t unread;
    long afterLoad;  // the badge rises to the unread count the screen was given
    long afterAllRead;
  };
  for (const auto& c : {Case{2, 0, 2, 2}, Case{2, 5, 5, 0}, Case{7, 5, 7, 2}}) {
    SCOPED_TRACE(c.unread);
    MessageScene s;
    MessageScene::setBadge(c.badge);
    s.open(page(1, 20), c.unread);
    EXPECT_EQ(MessageScene::badge(), c.afterLoad);
    EXPECT_EQ(os::PushClient::shared().badge(), c.afterLoad);
    s.h.backend.reply(kList, page(21, 20));
    s.h.loadMore(&s.table());
    s.settle(kList, 2);
    ASSERT_EQ(s.list->currentPage(), 2);

    s.h.backend.reply(kUpdate, R"({"success":1,"result":true})");
    s.h.backend.reply(kList, page(50, 3));
    s.h.tap(s.h.button("全部已读"));
    s.settle(kUpdate, 1);
    s.settle(kList, 3);
    auto update = s.h.backend.lastRequest(kUpdate);
    EXPECT_EQ(update->json(), os::Value::object());
    EXPECT_EQ(s.h.toast(), "全部已读");
    EXPECT_EQ(MessageScene::badge(), c.afterAllRead);
    EXPECT_EQ(os::PushClient::shared().badge(), c.afterAllRead);
    EXPECT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "1");
    EXPECT_EQ(s.list->currentPage(), 1);
    EXPECT_EQ(s.rows(), 4);
  }
}

TEST(PLMessageCenterList, AFailedAllReadKeepsTheList) {
  MessageScene s;
  MessageScene::setBadge(3);
  s.open(page(1, 2), 3);
  s.h.backend.reply(kUpdate, failure("操作失败"));
  s.h.tap(s.h.button("全部已读"));
  s.settle(kUpdate, 1);
  EXPECT_EQ(s.h.toast(), "操作失败");
  EXPECT_EQ(MessageScene::badge(), 3);
  EXPECT_EQ(s.h.backend.requests(kList).size(), 1u);
  EXPECT_EQ(s.rows(), 3);
}

// ---- the workbench's refresh ----

TEST(PLMessageCenterList, TheWorkbenchRefreshChangesNoView) {
  MessageScene s;
  s.open(page(1, 20));
  s.h.backend.reply(kList, failure("不显示"));
  s.list->RefreshHomeData();
  s.settle(kList, 2);
  EXPECT_EQ(s.h.toast(), "");
  EXPECT_EQ(s.list->currentPage(), 1);
  EXPECT_FALSE(s.h.isVisible(s.list->noContentView().get()));

  s.h.backend.reply(kList, page(300, 2));
  s.list->RefreshHomeData();
  s.settle(kList, 3);
  EXPECT_EQ(s.rows(), 21);                                           // the table was not reloaded
  EXPECT_EQ(s.list->msgCenterHandel()->msgDataArrary().size(), 2u);  // the service merged
  EXPECT_EQ(s.footerState(), ui::RefreshState::Idle);

  // A screen made only for the refresh never builds its view.
  auto bare = std::make_shared<PLMessageCenterListViewController>();
  bare->RefreshHomeData();
  s.settle(kList, 4);
  EXPECT_FALSE(bare->isViewLoaded());
  EXPECT_EQ(pageNoOf(*s.h.backend.lastRequest(kList)), "1");
  EXPECT_EQ(bare->msgCenterHandel()->msgDataArrary().size(), 2u);
}

TEST(PLMessageCenterList, TheTitleBarHasNoBackButton) {
  MessageScene s;
  s.open(page(1, 0));
  EXPECT_TRUE(s.h.isVisible(s.h.label("消息中心")));
  EXPECT_TRUE(s.list->navigationItem().leftBarButtonItems().empty());
}

}  // namespace
