// The grab pool driven as a person uses it, on the virtual clock, against the fake back-end:
// the countdown and its redraws, paging, the empty and failure states, grabbing, the mission
// detail's grab and answers of superseded requests.
#include "order_centre/PLHomeScambleCenterViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "order_centre/PLScambleCenterTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// PoolScene pushes the pool with a queued first page; the tests then move the clock, tap, scroll,
// and look at the data, the cells and the recorded requests. The first tick has already been taken
// when the page is shown, so an order sent with 3 seconds reads 00:02 at once and leaves its row
// on reaching -1. Holding an answer and releasing it later lets a test act while a request is
// under way. Several tests rely on this to check that an answer acts on the order or page it
// belongs to, although the rows have moved since.
constexpr const char* kPool = "app/task/getScrambleList";
constexpr const char* kGrab = "app/task/getfollowUpPersonScramble";

// The two times use different units: `remain` is in seconds and `capMs` in milliseconds. The row
// shows the smaller of them, so 120 seconds under the default cap of 60000 reads 01:00.
os::Value order(std::int64_t id, std::int64_t remain, std::int64_t capMs = 60000,
                bool withRoom = true) {
  os::Value o = {{"orderId", id},
                 {"orderTitle", "工单" + std::to_string(id)},
                 {"projectId", "J" + std::to_string(id)},
                 {"singleTime", capMs},
                 {"orderRemainTime", remain}};
  o["roomList"] = withRoom ? os::Value::array({{{"buildingId", "B" + std::to_string(id)},
                                                {"roomName", "1栋" + std::to_string(id)}}})
                           : os::Value::array();
  return o;
}
std::string page(const std::vector<os::Value>& orders) {
  os::Value list = os::Value::array();
  for (const auto& o : orders) list.push_back(o);
  return os::Value{{"success", 1}, {"result", {{"resultList", list}}}}.dump();
}
// `count` orders with ids from `first`, all with a long time left.
std::string longPage(std::int64_t first, std::int64_t count) {
  // An hour each, far more than these tests let pass, so no order expires and the row counts stay
  // fixed.
  std::vector<os::Value> orders;
  for (std::int64_t i = 0; i < count; ++i) orders.push_back(order(first + i, 3600));
  return page(orders);
}
FakeBackend::Reply replyOf(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}
std::string failure(const std::string& text) {
  return os::Value{{"success", 0}, {"error", text}}.dump();
}
std::string pageNoOf(const FakeBackend::Request& request) {
  const auto at = request.query.find("pageNo=");
  // Takes everything after "pageNo=" (7 characters), so it relies on that parameter being the last
  // one in the query.
  return at == std::string::npos ? "" : request.query.substr(at + 7);
}
std::string grabTitle(const char* interval) {
  return std::string("剩余") + interval + " | 抢单";
}

struct PoolScene : MissionScreenScene {
  // Opens the pool as the order centre shows it and waits for its first page.
  void open(const std::string& firstPage) {
    h.backend.reply(kPool, firstPage);
    push(pool);
    settle();
  }
  ui::TableView& table() { return pool->orderTableView(); }
  // An order without an id is listed as 0, so it shows up in a comparison instead of being
  // skipped.
  std::vector<std::int64_t> ids() {
    std::vector<std::int64_t> out;
    for (const auto& o : pool->dataArrary()) out.push_back(o->orderId.value_or(0));
    return out;
  }
  // Goes through the visible cells, so a row scrolled out of view gives null. The index path is
  // checked before use, as a cell may have none.
  PLScambleCenterTableViewCell* cell(std::int64_t row) {
    h.pump();
    for (auto* c : table().visibleCells())
      if (auto* pc = dynamic_cast<PLScambleCenterTableViewCell*>(c);
          pc && table().indexPathForCell(c) && table().indexPathForCell(c)->row == row)
        return pc;
    return nullptr;
  }
  std::string shown(std::int64_t row) {
    auto* c = cell(row);
    return c ? c->cellOrderTimeView().timeLab().text() : "(no cell)";
  }
  std::int64_t rows() {
    h.pump();
    return table().numberOfRowsInSection(0);
  }
  size_t poolRequests() { return h.backend.requests(kPool).size(); }
  bool footerHidden() { return table().mj_footer()->isHidden(); }
  bool emptyStateShown() { return h.isVisible(pool->noContentView().get()); }

  std::shared_ptr<PLHomeScambleCenterViewController> pool =
      std::make_shared<PLHomeScambleCenterViewController>();
};

// Order 1 goes 3, 2, 1, 0, -1: 00:02 is what remains after the first tick, and the third advance
// below removes the row.
TEST(PLHomeScambleCenter, AnOrderCountsDownFromTheFirstTickAndItsRowGoesAtMinusOne) {
  PoolScene s;
  s.open(page({order(1, 3), order(2, 3600)}));
  for (const char* expected : {"00:02", "00:01", "00:00"}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(s.shown(0), grabTitle(expected));
    s.h.advance(1.0);
  }
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(s.rows(), 1);
  // Order 2 moves up to row 0 and still shows its cap of one minute, although nearly an hour is
  // left.
  EXPECT_EQ(s.shown(0), grabTitle("01:00"));
  EXPECT_EQ(s.poolRequests(), 1u);
}

TEST(PLHomeScambleCenter, ACountAboveItsCapRedrawsNothingUntilItFallsBelow) {
  PoolScene s;
  s.open(page({order(1, 120, 60000)}));
  EXPECT_EQ(s.shown(0), grabTitle("01:00"));
  // A change no tick redraws stays unseen until the table is reloaded.
  s.pool->dataArrary()[0]->orderTitle = "改名";
  // 120 less the first tick and these 59 leaves 60, which still reads 01:00, so the row is not
  // redrawn and keeps its old title.
  s.h.advance(59.0);  // 60 left: still at the cap
  EXPECT_EQ(s.cell(0)->cellTitleNameLab().text(), "工单1");
  // 59 is the first value under the cap; the redraw for it also brings out the changed title.
  s.h.advance(1.0);
  EXPECT_EQ(s.cell(0)->cellTitleNameLab().text(), "改名");
  EXPECT_EQ(s.shown(0), grabTitle("00:59"));
}

// Expiry and reload are two separate ticks: one takes the order to -1 and removes the row, the
// next finds no orders, stops the timer and asks for page 1.
TEST(PLHomeScambleCenter, TheLastExpiryReloadsTheFirstPageOnceQuietlyAndStopsTheTimer) {
  PoolScene s;
  s.open(page({order(1, 1)}));
  s.h.advance(1.0);  // the order expires
  EXPECT_EQ(s.rows(), 0);
  EXPECT_EQ(s.poolRequests(), 1u);
  // The answer is held so that the screen can be examined while the quiet reload is still under
  // way.
  const auto held = s.h.backend.holdOnce(kPool, replyOf(page({})));
  s.h.advance(1.0);  // the tick finds the list empty
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
  EXPECT_EQ(s.pool->disSourcesTime(), nullptr);
  EXPECT_FALSE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(pageNoOf(s.h.backend.requests(kPool)[1]), "1");
  // The reload came back empty. A timer that kept running would ask again and again, so the count
  // must stay at two.
  s.h.advance(5.0);
  EXPECT_EQ(s.poolRequests(), 2u);
}

TEST(PLHomeScambleCenter, AShortPageHidesTheFooterAndAFullOneKeepsIt) {
  struct Case {
    std::int64_t first;
    std::int64_t second;  // 0: no second page
    bool hidden;
  };
  // A full page is 20 orders. 19 means there is nothing more, 20 may be followed by another page,
  // and a second page of 5 ends the list.
  for (const Case& c : {Case{19, 0, true}, Case{20, 0, false}, Case{20, 5, true}}) {
    SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.second));
    PoolScene s;
    s.open(longPage(1, c.first));
    if (c.second > 0) {
      s.h.backend.reply(kPool, longPage(100, c.second));
      s.h.loadMore(&s.table());
      s.settle();
      EXPECT_EQ(s.ids().size(), static_cast<size_t>(c.first + c.second));
    }
    EXPECT_EQ(s.footerHidden(), c.hidden);
  }
}

// Orders that arrive with 0 or fewer seconds are dropped on arrival, although an order already
// listed still shows 00:00 for a second.
TEST(PLHomeScambleCenter, APageOfExpiredOrdersShowsTheEmptyStateAndStartsNoTimer) {
  PoolScene s;
  s.open(page({order(1, 0), order(2, -3)}));
  EXPECT_TRUE(s.emptyStateShown());
  EXPECT_EQ(s.pool->noContentView()->noContentRemark()->text(), "暂无任务可抢");
  EXPECT_EQ(s.pool->noContentView()->noContentImgView()->image()->name(), "no_orderCenter_task");
  EXPECT_EQ(s.pool->disSourcesTime(), nullptr);
  // An empty list alone must not cause a reload; that takes a tick, and no timer was started.
  s.h.advance(3.0);
  EXPECT_EQ(s.poolRequests(), 1u);
}

TEST(PLHomeScambleCenter, TheFirstLoadShowsTheIndicatorAndAPullDoesNot) {
  PoolScene s;
  const auto first = s.h.backend.holdOnce(kPool, replyOf(longPage(1, 3)));
  // Pushed directly instead of through open(), which would settle while the answer is still held.
  s.push(s.pool);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 1; }, 10));
  s.h.pump();
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(first);
  s.settle();
  s.h.advance(0.5);
  EXPECT_FALSE(s.loadingShown());

  const auto pulled = s.h.backend.holdOnce(kPool, replyOf(longPage(10, 2)));
  s.h.pullToRefresh(&s.table());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
  s.h.pump();
  EXPECT_FALSE(s.loadingShown());
  s.h.backend.release(pulled);
  s.settle();
  // A pull replaces the list; the orders 1 to 3 are gone and not merged with the new ones.
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{10, 11}));
}

TEST(PLHomeScambleCenter, GrabbingTheOnlyOrderDeletesItsRowAndReloads) {
  PoolScene s;
  s.open(page({order(7, 300, 60000, false)}));
  s.h.backend.reply(kGrab, R"({"success":1,"result":{}})");
  // Queued before the tap, because the grab empties the list and the first page is then asked for
  // again.
  s.h.backend.reply(kPool, page({order(8, 300)}));
  s.h.tap(&s.cell(0)->cellOrderTimeView());
  s.settle();
  EXPECT_EQ(s.h.backend.lastRequest(kGrab)->json(),
            (os::Value{{"id", 7}, {"buildingId", ""}, {"projectId", "J7"}}))
      << "an order without rooms is grabbed with an empty building";
  EXPECT_EQ(s.h.toast(), "抢单成功，请到任务模块查看");
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
  s.settle();
  EXPECT_EQ(pageNoOf(s.h.backend.requests(kPool)[1]), "1");
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{8}));
}

// The success answer arrives when order 1 has already expired and order 2 has moved into row 0.
// Removing by row would take the wrong order, so here the answer may do no more than show its
// toast.
TEST(PLHomeScambleCenter, AnExpiredGrabOnlyToastsAndAFailedOneKeepsTheOrder) {
  PoolScene s;
  s.open(page({order(1, 1), order(2, 100)}));
  const auto held = s.h.backend.holdOnce(kGrab, replyOf(R"({"success":1,"result":{}})"));
  s.h.tap(&s.cell(0)->cellOrderTimeView());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kGrab).size() == 1; }, 10));
  s.h.advance(1.0);  // order 1 expires while the grab is on its way
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{2}));
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.h.toast(), "抢单成功，请到任务模块查看");
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(s.rows(), 1);
  // Order 2 is still listed, so there is no reason to reload the first page.
  EXPECT_EQ(s.poolRequests(), 1u);

  s.h.advance(3.0);
  s.h.backend.reply(kGrab, failure("已被抢"));
  s.h.tap(&s.cell(0)->cellOrderTimeView());
  s.settle();
  EXPECT_EQ(s.h.toast(), "已被抢");
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{2}));
  // Read after the failure and compared one second later, which shows that a failed grab does not
  // stop the countdown.
  const auto before = s.pool->dataArrary()[0]->orderRemainTime;
  s.h.advance(1.0);
  EXPECT_EQ(s.pool->dataArrary()[0]->orderRemainTime, before - 1) << "it keeps counting";
}

TEST(PLHomeScambleCenter, AFailedLaterPageIsAskedForAgain) {
  PoolScene s;
  s.open(longPage(1, 20));
  s.h.backend.reply(kPool, longPage(100, 20));
  s.h.loadMore(&s.table());
  s.settle();
  s.h.backend.reply(kPool, failure("网络繁忙"));
  s.h.loadMore(&s.table());
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络繁忙");
  EXPECT_EQ(s.ids().size(), 40u);
  EXPECT_TRUE(s.h.isVisible(&s.table())) << "a later page leaves the list shown";
  s.h.advance(3.0);
  s.h.backend.reply(kPool, longPage(200, 20));
  s.h.loadMore(&s.table());
  s.settle();
  std::vector<std::string> pages;
  for (const auto& r : s.h.backend.requests(kPool)) pages.push_back(pageNoOf(r));
  // The failed page 3 is asked for a second time: the page number moves on after a success, not
  // when the request is sent. Otherwise 20 orders would be skipped.
  EXPECT_EQ(pages, (std::vector<std::string>{"1", "2", "3", "3"}));
  EXPECT_EQ(s.ids().size(), 60u);
}

TEST(PLHomeScambleCenter, AFailedFirstPageHidesTheListAndItsRetryLoadsWithTheIndicator) {
  PoolScene s;
  s.open(failure("服务异常"));
  EXPECT_EQ(s.h.toast(), "服务异常");
  // Unlike a failed later page, a failed first page leaves nothing to show, so the list makes way
  // for the placeholder.
  EXPECT_FALSE(s.h.isVisible(&s.table()));
  ASSERT_TRUE(s.emptyStateShown());
  s.h.advance(3.0);
  const auto held = s.h.backend.holdOnce(kPool, replyOf(longPage(1, 2)));
  // This retry shows the loading indicator, as the first load does and a pull does not.
  s.h.tap(s.pool->noContentView());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
  s.h.pump();
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_TRUE(s.h.isVisible(&s.table()));
  EXPECT_FALSE(s.emptyStateShown());
  EXPECT_EQ(s.rows(), 2);
}

TEST(PLHomeScambleCenter, TheDetailsGrabRemovesTheOrderItWasOpenedFor) {
  PoolScene s;
  s.open(page({order(1, 1), order(2, 2), order(3, 600)}));
  // Opened from row 2, but by the time the block runs that row no longer exists, so the order has
  // to be found by its id and not by the row it was tapped in.
  s.h.tapRow(&s.table(), ui::IndexPath::forRow(2, 0));
  s.settle();
  auto* detail = dynamic_cast<PLMissionDetailViewController*>(s.nav->topViewController());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->taskID(), "3");
  s.h.advance(3.0);  // orders 1 and 2 expire: order 3 is now the first row
  ASSERT_EQ(s.ids(), (std::vector<std::int64_t>{3}));
  detail->grabOrderSuccessBlock()();
  EXPECT_TRUE(s.ids().empty());
  detail->grabOrderSuccessBlock()();  // once gone, nothing
  EXPECT_TRUE(s.ids().empty());
}

// Page 2 is held while a pull asks for page 1 again. Added to the new list, its 20 late orders
// would make 23 instead of 3, under a page number that no longer fits.
TEST(PLHomeScambleCenter, AnAnswerToAPageAskedBeforeAPullChangesNothing) {
  PoolScene s;
  s.open(longPage(1, 20));
  const auto held = s.h.backend.holdOnce(kPool, replyOf(longPage(100, 20)));
  s.h.loadMore(&s.table());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
  s.h.backend.reply(kPool, longPage(50, 3));
  s.h.pullToRefresh(&s.table());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 3; }, 10));
  s.settle();
  s.h.advance(3.0);
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{50, 51, 52}));
  EXPECT_EQ(s.h.toast(), "");
}

TEST(PLHomeScambleCenter, AReleasedPoolStopsTicking) {
  PoolScene s;
  s.open(page({order(1, 30)}));
  // Weak pointers, so that the test itself does not keep the timer or the pool alive while it
  // checks that they are released.
  std::weak_ptr<os::Timer> timer = s.pool->disSourcesTime();
  ASSERT_TRUE(timer.lock() && timer.lock()->isValid());
  std::weak_ptr<PLHomeScambleCenterViewController> gone = s.pool;
  s.nav->popViewController(false);
  // The scene's own reference has to go as well, or the pool could not be destroyed after the pop.
  s.pool.reset();
  // The stack keeps the screen it popped last until the next pop.
  s.push(std::make_shared<ui::ViewController>());
  s.nav->popViewController(false);
  s.h.advance(2.0);
  EXPECT_TRUE(gone.expired());
  auto left = timer.lock();
  // The timer may be destroyed or just invalidated; either way it no longer ticks.
  EXPECT_TRUE(!left || !left->isValid());
  EXPECT_EQ(s.poolRequests(), 1u);
}

TEST(PLHomeScambleCenter, TheCountGoesOnWhileTheListIsDragged) {
  PoolScene s;
  s.open(longPage(1, 20));
  const auto before = s.pool->dataArrary()[0]->orderRemainTime;
  // The last argument leaves the finger down, which keeps the run loop in its tracking mode. A
  // timer scheduled for the default mode alone would not fire there, and the count would stand
  // still.
  auto finger = s.h.drag({180, 500}, {180, 300}, 0.3, 10, false);
  ASSERT_EQ(os::RunLoop::main().currentMode(), os::RunLoopMode::Tracking);
  s.h.advance(2.0);
  EXPECT_EQ(s.pool->dataArrary()[0]->orderRemainTime, before - 2);
  // Lifts the finger so that the drag does not stay open past the test.
  s.h.release(finger);
}

// A double tap on a row's 抢单 grabs the order it landed on and no other: the second tap may come
// while the grab is on its way, just after its answer closed the rows up over the grabbed row
// (the next order's 抢单 now under the finger), or just after the first page came back in place
// of the last order. Once the rows rest, a tap grabs again.
TEST(PLHomeScambleCenter, ADoubleTapOnGrabGrabsOnlyTheOrderTapped) {
  enum class Second { WhileSent, AfterTheRowsCloseUp, AfterTheReload };
  struct Case {
    const char* name;
    Second when;
    std::vector<std::int64_t> pool;  // the orders listed
    // With {1, 2, 3} order 2 moves up to the place of order 1; with {1} the reload brings order 8
    // there.
    std::int64_t underFingerAfter;   // the order whose 抢单 lies under the finger afterwards
  };
  const Case cases[] = {
      {"while the grab is sent", Second::WhileSent, {1, 2, 3}, 2},
      {"after the rows close up", Second::AfterTheRowsCloseUp, {1, 2, 3}, 2},
      {"after the first page reloads", Second::AfterTheReload, {1}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolScene s;
    std::vector<os::Value> listed;
    for (std::int64_t id : c.pool) listed.push_back(order(id, 600));
    s.open(page(listed));
    const auto grabs = [&] { return s.h.backend.requests(kGrab).size(); };
    ui::View& pill = s.cell(0)->cellOrderTimeView();
    // Taken before the first tap, as a point in the window. The second tap goes to this place,
    // whichever row lies there by then, and not to a particular cell.
    const ui::Point at = pill.convertPointTo(pill.bounds().center(), nullptr);

    std::optional<std::uint64_t> heldGrab, heldReload;
    if (c.when == Second::WhileSent)
      heldGrab = s.h.backend.holdOnce(kGrab, replyOf(R"({"success":1,"result":{}})"));
    else
      s.h.backend.reply(kGrab, R"({"success":1,"result":{}})");
    // Holding the reload separates the moment the list is empty from the moment order 8 appears
    // under the finger.
    if (c.when == Second::AfterTheReload)
      heldReload = s.h.backend.holdOnce(kPool, replyOf(page({order(8, 600)})));
    s.h.tap(&pill);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return grabs() == 1; }, 10));
    switch (c.when) {
      case Second::WhileSent:
        s.h.advance(0.15);
        break;
      case Second::AfterTheRowsCloseUp:
        // Two rows left means that the answer has arrived and order 1 is gone, so the tap comes
        // 0.1 seconds after order 2 has moved up.
        ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.rows() == 2; }, 10));
        s.h.advance(0.1);
        break;
      case Second::AfterTheReload:
        ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.poolRequests() == 2; }, 10));
        s.h.advance(0.5);  // the first page takes its time: the rows have long closed up
        s.h.backend.release(*heldReload);
        // The list was empty while the reload was held, so one row now can only be the new order
        // 8.
        ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.rows() == 1; }, 10));
        s.h.advance(0.1);
        break;
    }
    s.h.tapNow(at);
    // Released after the second tap, so that in this case both taps fall within the same open
    // request.
    if (heldGrab) s.h.backend.release(*heldGrab);
    s.settle();
    ASSERT_EQ(grabs(), 1u) << "the second tap grabbed another order";
    // The one request sent has to name the order the first tap landed on, which is the first in
    // the list in all three cases.
    EXPECT_EQ(os::integerValue(s.h.backend.lastRequest(kGrab)->json()["id"]), c.pool.front());
    ASSERT_EQ(s.ids().front(), c.underFingerAfter);
    EXPECT_EQ(s.h.toast(), "抢单成功，请到任务模块查看");

    // Once the rows rest, the order now there is grabbed by a tap of its own.
    s.h.advance(3.0);
    s.h.tap(&s.cell(0)->cellOrderTimeView());
    // A second request now shows that the block on grabbing is temporary and does not outlast the
    // moving rows.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return grabs() == 2; }, 10));
    s.settle();
    EXPECT_EQ(os::integerValue(s.h.backend.lastRequest(kGrab)->json()["id"]), c.underFingerAfter);
  }
}

// A failed grab leaves the rows where they were: the next tap grabs at once.
TEST(PLHomeScambleCenter, AFailedGrabLeavesGrabbingOpen) {
  // No time is advanced between the two grabs. The pause that follows a successful grab must not
  // apply here, since no row has moved under the finger.
  PoolScene s;
  s.open(page({order(1, 600), order(2, 600)}));
  s.h.backend.reply(kGrab, failure("已被抢"));
  s.h.tap(&s.cell(0)->cellOrderTimeView());
  s.settle();
  ASSERT_EQ(s.h.toast(), "已被抢");
  s.h.backend.reply(kGrab, R"({"success":1,"result":{}})");
  s.h.tap(&s.cell(1)->cellOrderTimeView());
  s.settle();
  ASSERT_EQ(s.h.backend.requests(kGrab).size(), 2u);
  // Row 1 still holds order 2, because the failed grab did not take order 1 out of the list.
  EXPECT_EQ(os::integerValue(s.h.backend.lastRequest(kGrab)->json()["id"]), 2);
  EXPECT_EQ(s.ids(), (std::vector<std::int64_t>{1}));
}

}  // namespace
