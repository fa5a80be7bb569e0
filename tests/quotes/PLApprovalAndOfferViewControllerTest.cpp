// The quote approvals pager as an approver uses it: the two lists, their pages and pull-up, the
// date and decision filters, the rows that open the detail with the ids below them, and the
// reload after an approval elsewhere.
#include "quotes/PLApprovalAndOfferViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/DatePicker.h"
#include "quotes/PLApprovalAndOfferTableViewCell.h"
#include "quotes/PLApproveOfferDetailViewController.h"
#include "tests/quotes/QuoteScreenScene.h"

namespace {

constexpr const char* kRecords = "pc/cs/order/app/csOrderOfferApproveRecord";
using Texts = std::vector<std::string>;

// Wraps a plain body for replyOnce() and holdOnce(), which are given a Reply here rather than a
// string.
FakeBackend::Reply approvalReply(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

// The state is "2" while a decision is pending, "0" for agreed and "1" for disagreed. The price is
// a number, not a string, so the row has to format it: 1234.5 shows as "1234.50".
os::Value approvalRecord(const std::string& id, const std::string& state) {
  return os::Value{{"offerId", id},           {"approveStatus", state},
                   {"positionName", "厨房"},  {"posProductionName", "墙面"},
                   {"problemName", "空鼓"},   {"roomName", "1栋101"},
                   {"createdByName", "王工"}, {"createdByMobile", "13800000000"},
                   {"price", 1234.5},         {"createdTime", "2024-03-02 10:00"}};
}

// A page of `count` records with ids prefix1, prefix2, ...
std::string approvalPage(const std::string& prefix, int count, const std::string& state = "2") {
  // Ids count from 1, so row 0 of a "Q" page is Q1. A count of 0 gives a successful answer with an
  // empty list.
  os::Value list = os::Value::array();
  for (int i = 1; i <= count; ++i)
    list.push_back(approvalRecord(prefix + std::to_string(i), state));
  return success(os::Value{{"dataList", list}});
}

// Both lists use the same request path and differ in the body they send. The helpers therefore
// count requests on that path and wait for the next one, and a test tells the lists apart by
// approveStatusS.
struct PagerScene : QuoteScreenScene {
  void open(const std::string& firstPage) {
    // The answer must be set before the push, as showing the pager loads the first list.
    h.backend.reply(kRecords, firstPage);
    push(pager);
    settle(kRecords, 1);
  }
  PLApprovalAndOfferTableViewController& list(int64_t index) { return *pager->listAtIndex(index); }
  void showDecided(const std::string& page) {
    h.backend.reply(kRecords, page);
    // The decided list sends its first request when it is brought up, so the count is taken before
    // the tap.
    const size_t before = h.backend.requests(kRecords).size();
    h.tap(h.label("已审批"));
    settle(kRecords, before + 1);
  }
  Texts ids(int64_t index) {
    Texts out;
    for (const auto& r : list(index).dataArray()) out.push_back(r->offerId.value_or(""));
    return out;
  }
  // Needs at least one earlier request, since back() on an empty list is undefined. The filters
  // are in this body, but the page number is in the query, which lastPage() reads.
  os::Value lastBody() { return h.backend.requests(kRecords).back().json(); }
  std::optional<std::string> lastPage() {
    return queryValue(h.backend.requests(kRecords).back(), "pageNo");
  }
  void loadMore(int64_t index, const std::string& page) {
    // The answer serves a single request; later ones get the standing reply again. This lets a
    // test fail or vary one page.
    h.backend.replyOnce(kRecords, approvalReply(page));
    const size_t before = h.backend.requests(kRecords).size();
    h.loadMore(list(index).tableView().get());
    settle(kRecords, before + 1);
  }
  // A tap on a title whose menu is open closes it, so this works as a toggle.
  void openMenu(int64_t index, int64_t section) {
    h.tap(list(index).menu()->titleItem(section));
    h.pump();
  }
  // The button of the title in the date pop-up while one is open, else the menu's own.
  ui::Button* topButton(int64_t index, const std::string& title) {
    auto* presenter = list(index).cell()->presenter();
    const bool popup = presenter && presenter->isPresenting();
    // "确定" can be on the menu and in the pop-up at once. Matching the button's place against the
    // pop-up's state picks the one a user could reach.
    return h.find<ui::Button>([&](const ui::Button& b) {
      const bool inPopup = presenter && b.isDescendantOf(&presenter->contentView());
      return b.currentTitle() == title && inPopup == popup;
    });
  }
  // Side 0 is the begin date. The closing tap confirms the pop-up alone; the menu has its own
  // "确定", which sends the request.
  void pickDay(int64_t index, int64_t side, double day) {
    h.tap(h.find<ui::Control>([side](const ui::Control& c) {
      // Comparing the exact type leaves out subclasses such as buttons, which may carry the same
      // tag.
      return typeid(c) == typeid(ui::Control) && c.tag() == side;
    }));
    h.advance(0.3);
    h.pickDate(h.find<ui::DatePicker>(), day);
    h.tap(topButton(index, "确定"));
    h.advance(0.3);
  }
  std::shared_ptr<PLApproveOfferDetailViewController> openRow(int64_t index, int64_t row) {
    const char* detailPath = "pc/cs/order/app/csOrderOfferDetail";
    // The detail answers with the fixed id "Q", so an id like "Q3" on the opened screen must come
    // from the row's record. The result is null if another kind of screen was opened.
    h.backend.reply(detailPath, success(os::Value{{"id", "Q"}}));
    const size_t before = h.backend.requests(detailPath).size();
    h.tapRow(list(index).tableView().get(), {0, row});
    settle(detailPath, before + 1);
    return std::dynamic_pointer_cast<PLApproveOfferDetailViewController>(
        nav->viewControllers().back());
  }

  std::shared_ptr<PLApprovalAndOfferViewController> pager =
      std::make_shared<PLApprovalAndOfferViewController>();
};

// 1 March 2024 in Shanghai, as seconds.
constexpr double kApprovalMarch1 = 1709222400.0;

}  // namespace

TEST(PLApprovalAndOfferViewController, OnlyAFullPageInstallsThePullUp) {
  struct Case {
    int rows;
    bool pullUp;
  };
  // A page is full at 20 rows. 19 rows mean there is nothing more to fetch, so no pull-up appears,
  // and 0 rows bring the empty text as well.
  for (const Case c : {Case{20, true}, Case{19, false}, Case{0, false}}) {
    PagerScene s;
    s.open(approvalPage("Q", c.rows));
    EXPECT_EQ(s.lastBody()["approveStatusS"], "2");
    EXPECT_EQ(s.lastPage(), "1");
    EXPECT_EQ(s.list(0).tableView()->mj_footer() != nullptr, c.pullUp) << c.rows;
    EXPECT_EQ(s.shows("暂无数据"), c.rows == 0) << c.rows;
  }
}

TEST(PLApprovalAndOfferViewController, APageRowShowsTheQuoteAndItsStateBadge) {
  struct Case {
    const char* state;
    const char* badge;
  };
  for (const Case c : {Case{"2", "去审批"}, Case{"0", "同意"}, Case{"1", "不同意"}}) {
    PagerScene s;
    s.open(approvalPage("Q", 1, c.state));
    s.h.pump();
    auto* cell = dynamic_cast<PLApprovalAndOfferTableViewCell*>(
        s.list(0).tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLab().text(), "厨房-墙面-空鼓");
    EXPECT_EQ(cell->peopleLb().text(), "王工(13800000000)");
    EXPECT_EQ(cell->moneyLb().text(), "1234.50");
    EXPECT_EQ(cell->statusBtn().currentTitle(), c.badge);
    // The badge is a button that must not take touches, so that a tap on it still reaches the row
    // and opens the detail.
    EXPECT_FALSE(cell->statusBtn().isUserInteractionEnabled());
  }
}

// Each title has its 90-point button, wide enough for "报价时间" and its arrow on one line: no
// title breaks inside a word or ends in "…", and each stays within the bar.
TEST(PLApprovalAndOfferViewController, TheMenuTitlesShowWholeOnUpToTwoLines) {
  PagerScene s;
  s.open(approvalPage("P", 1));
  s.showDecided(approvalPage("D", 1, "1"));
  for (int64_t index : {0, 1}) {
    auto* menu = s.list(index).menu().get();
    // The pending list has one title, the date; the decided list adds the decision. Hence index +
    // 1 sections, and the inner loop runs up to index.
    ASSERT_EQ(menu->sections().size(), static_cast<size_t>(index + 1));
    for (int64_t section = 0; section <= index; ++section) {
      const ui::Label& title = *menu->titleLabel(section);
      const auto layout = title.textLayout();
      ASSERT_FALSE(layout.lines.empty()) << title.text();
      EXPECT_EQ(layout.lines.size(), 1u) << title.text();
      EXPECT_FALSE(layout.lines.back().truncated) << title.text();
      EXPECT_EQ(title.displayedText(), title.text());
      EXPECT_DOUBLE_EQ(menu->titleItem(section)->frame().width(), 90) << title.text();
      // The text's rectangle is in the label's own coordinates and has to be converted to the
      // menu's before it can be compared with the bar's height.
      const ui::Rect text = title.convertRectTo(title.textRect(), menu);
      EXPECT_GE(text.minY(), 0) << title.text();
      EXPECT_LE(text.maxY(), menu->bounds().height()) << title.text();
    }
  }
}

// A changed filter makes the loaded pages useless: 40 rows from two pages must give way to the 3
// new ones, asked for as page 1 rather than page 3. As 3 rows are not a full page, the pull-up
// goes too.
TEST(PLApprovalAndOfferViewController, ADecisionChosenAfterTwoPagesAsksFromPageOne) {
  PagerScene s;
  s.open(approvalPage("P", 1));
  s.showDecided(approvalPage("D", 20, "1"));
  EXPECT_EQ(s.lastBody()["approveStatusS"], "0,1");
  s.loadMore(1, approvalPage("E", 20, "1"));
  EXPECT_EQ(s.lastPage(), "2");
  EXPECT_EQ(s.list(1).dataArray().size(), 40u);

  s.h.backend.reply(kRecords, approvalPage("A", 3, "0"));
  s.openMenu(1, 1);
  const size_t before = s.h.backend.requests(kRecords).size();
  s.h.tapRow(s.list(1).menu()->optionsTable(), {0, 1});  // "同意"
  s.settle(kRecords, before + 1);
  EXPECT_EQ(s.lastBody()["approveStatusS"], "0");
  EXPECT_EQ(s.lastPage(), "1");
  EXPECT_EQ(s.ids(1), (Texts{"A1", "A2", "A3"}));
  EXPECT_FALSE(s.list(1).menu()->isOpen());
  EXPECT_EQ(s.list(1).tableView()->mj_footer(), nullptr);
}

TEST(PLApprovalAndOfferViewController, AnUnpickedEndSendsOnlyTheBeginAndResetWaitsForTheNextLoad) {
  // Sets the clock to 10 March before the scene is built, so the day picked below lies in the past
  // whenever the test runs.
  os::Clock::setVirtualNow(kApprovalMarch1 + 9 * 86400);
  PagerScene s;
  s.open(approvalPage("Q", 2));
  s.openMenu(0, 0);
  // This is 01:00 on 2 March in Shanghai but still 17:00 on 1 March in UTC. The expected
  // "2024-03-02" therefore also proves that the day is taken in Shanghai time.
  s.pickDay(0, 0, kApprovalMarch1 + 86400 + 3600);
  EXPECT_EQ(s.list(0).cell()->rightLabel().text(), "请选择结束日期");
  size_t before = s.h.backend.requests(kRecords).size();
  // The pop-up is closed by now, so topButton() finds the menu's own button, and this tap sends
  // the request.
  s.h.tap(s.topButton(0, "确定"));
  s.settle(kRecords, before + 1);
  const os::Value body = s.lastBody();
  EXPECT_EQ(body["offerCreatedTimeBegin"], "2024-03-02");
  EXPECT_FALSE(body.contains("offerCreatedTimeEnd"));

  // A reset alone keeps the rows; the next pull-down sends no dates.
  s.openMenu(0, 0);
  s.h.tap(s.h.button("重置"));
  s.h.pump();
  // Closes the menu if the reset left it open, so that the list can be pulled down.
  if (s.list(0).menu()->isOpen()) s.openMenu(0, 0);
  EXPECT_EQ(s.h.backend.requests(kRecords).size(), before + 1);
  EXPECT_EQ(s.ids(0), (Texts{"Q1", "Q2"}));
  s.h.pullToRefresh(s.list(0).tableView().get());
  s.settle(kRecords, before + 2);
  EXPECT_FALSE(s.lastBody().contains("offerCreatedTimeBegin"));
}

TEST(PLApprovalAndOfferViewController, ARowOpensTheDetailWithTheIdsBelowIt) {
  struct Case {
    int64_t row;
    Texts ids;
  };
  // Of Q1 to Q3, the first row hands over Q2 and Q3. The last row hands over an empty list, which
  // must still be a list and not null.
  for (const Case& c : {Case{0, {"Q2", "Q3"}}, Case{2, {}}}) {
    PagerScene s;
    s.open(approvalPage("Q", 3));
    auto detail = s.openRow(0, c.row);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->noApproval);
    EXPECT_EQ(detail->model->offerId, "Q" + std::to_string(c.row + 1));
    ASSERT_NE(detail->IDArray, nullptr);
    EXPECT_EQ(*detail->IDArray, c.ids);
  }
  // A record from the decided list opens the same screen, but with noApproval set, as its decision
  // has been made.
  PagerScene decided;
  decided.open(approvalPage("Q", 1));
  decided.showDecided(approvalPage("D", 1, "0"));
  auto detail = decided.openRow(1, 0);
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->noApproval);
}

TEST(PLApprovalAndOfferViewController, AnApprovalElsewhereReloadsBothListsFromPageOne) {
  PagerScene s;
  s.open(approvalPage("P", 20));
  s.showDecided(approvalPage("D", 20, "0"));
  s.loadMore(1, approvalPage("E", 20, "0"));
  s.h.backend.reply(kRecords, approvalPage("N", 2));
  const size_t before = s.h.backend.requests(kRecords).size();
  os::NotificationCenter::defaultCenter().post("com.missionApprove.notification.pelor");
  // Two requests are expected, one from each list, although just one list is on screen.
  s.settle(kRecords, before + 2);
  Texts statuses;
  const auto requests = s.h.backend.requests(kRecords);
  for (size_t i = before; i < before + 2; ++i) {
    const auto& request = requests[i];
    EXPECT_EQ(queryValue(request, "pageNo"), "1");
    const os::Value body = request.json();
    statuses.push_back(body["approveStatusS"].get<std::string>());
  }
  // The lists may send their requests in either order, so the states are sorted before they are
  // compared.
  std::sort(statuses.begin(), statuses.end());
  EXPECT_EQ(statuses, (Texts{"0,1", "2"}));
  EXPECT_EQ(s.ids(0), (Texts{"N1", "N2"}));
  EXPECT_EQ(s.ids(1), (Texts{"N1", "N2"}));
}

// The page number may advance only after a page has arrived. If the failure moved it on, the retry
// would ask for page 3 and skip rows; instead page 2 is asked again and 20 + 3 = 23 rows result.
TEST(PLApprovalAndOfferViewController, AFailedNextPageKeepsTheRowsAndAsksTheSamePageAgain) {
  PagerScene s;
  s.open(approvalPage("Q", 20));
  s.loadMore(0, R"({"success":0,"error":"网络繁忙"})");
  EXPECT_EQ(s.h.toast(), "网络繁忙");
  EXPECT_EQ(s.list(0).dataArray().size(), 20u);
  ASSERT_NE(s.list(0).tableView()->mj_footer(), nullptr);
  EXPECT_FALSE(s.list(0).tableView()->mj_footer()->isRefreshing());
  s.loadMore(0, approvalPage("R", 3));
  EXPECT_EQ(s.lastPage(), "2");
  EXPECT_EQ(s.list(0).dataArray().size(), 23u);
}

TEST(PLApprovalAndOfferViewController, TheAnswerOfAReplacedRequestIsDropped) {
  PagerScene s;
  s.open(approvalPage("Q", 20));
  // Holds back the answer for page 2, so the refresh can overtake it. Released late, those 20 old
  // rows must not be added to the 2 new ones.
  const auto held = s.h.backend.holdOnce(kRecords, approvalReply(approvalPage("OLD", 20)));
  s.h.loadMore(s.list(0).tableView().get());
  // Waits for the request to go out, not for its answer, which is held. The refresh must come
  // after it, or the hold would catch the refresh instead.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kRecords).size() > 1; }));
  s.h.backend.reply(kRecords, approvalPage("NEW", 2));
  s.h.pullToRefresh(s.list(0).tableView().get());
  s.settle(kRecords, 3);
  s.h.backend.release(held);
  // The released answer has to be delivered before the check; otherwise the test would pass
  // without the late rows ever having arrived.
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.h.pump();
  EXPECT_EQ(s.ids(0), (Texts{"NEW1", "NEW2"}));
}
