// The accumulated and the monthly grab statistics as a person uses them, against the fake
// back-end: the project bar and its drop-down, the sheet of names and figures that scroll
// together, failures and their retry, the satisfaction explanation, and answers of superseded
// requests.
#include "order_centre/PLHomeOrderCenterStatisticsViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/net/PLHTTPManager.h"
#include "order_centre/PLHomeOrderCenerMonthGrabViewController.h"
#include "order_centre/PLHomeOrderCenterAddUpViewController.h"
#include "order_centre/PLHomeOrderCenterGatherCollectionViewCell.h"
#include "order_centre/PLHomeOrderCenterWeChatAlertView.h"
#include "order_centre/PLHomeOrderHeaderCollectionCellView.h"
#include "order_centre/PLHomeScamblerankSiftTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressTableViewCell.h"

namespace {

// Each test wraps one of the two screens in a StatisticsScene, queues a back-end answer, opens the
// screen with a chosen number of projects and then acts through taps, drags and direct calls.
// Results are read from two sides: the query strings the fake back-end recorded, and the views on
// screen. Both screens ask the same endpoint and differ in the topType they send, so a scenario
// written once can run over both. The answer must be queued and the projects set before the push,
// because opening with at least one project already sends a request.
constexpr const char* kSummary = "app/scramble/queryScrambleSummaryList";

using Screen = PLHomeOrderCenterStatisticsViewController;

// Holds a factory instead of a ready screen, so every turn of a loop over kKinds starts with a new
// controller and no chosen row or open list carries over from the turn before.
struct Kind {
  const char* name;
  const char* topType;
  std::function<std::shared_ptr<Screen>()> make;
};
// Tests that need just one screen pick it by index, 0 for the accumulated and 1 for the monthly
// one, so the order of the entries matters.
const Kind kKinds[] = {
    {"cumulative", "cumulative",
     [] { return std::make_shared<PLHomeOrderCenterAddUpViewController>(); }},
    {"month", "month", [] { return std::make_shared<PLHomeOrderCenerMonthGrabViewController>(); }},
};

// Names count from 1 and ids from 8101, so drop-down row 2 is 项目3 with id 8103. A count of 0 gives
// an empty list.
Screen::Projects projects(int n) {
  Screen::Projects out;
  for (int i = 0; i < n; ++i) {
    auto p = PLOrderCenterListRoomProjectModel::model();
    p->productName = "项目" + std::to_string(i + 1);
    p->productId = 8101 + i;
    out.push_back(p);
  }
  return out;
}
// `n` engineers named from `first`.
std::string rows(int n, const std::string& first = "甲") {
  // The figures are raw values that the screen has to format: 0.8 must appear as 80% and 0.95 as
  // 95%. The count differs by row, 10 for the first engineer and 11 for the second, while the
  // other figures are the same in every row.
  os::Value list = os::Value::array();
  for (int i = 0; i < n; ++i)
    list.push_back({{"engineerName", first + std::to_string(i)},
                    {"scrambleCount", 10 + i},
                    {"complete", 8},
                    {"processing", 2},
                    {"closeRate", 0.8},
                    {"weChatSatisfaction", 0.95}});
  return os::Value{{"success", 1}, {"result", list}}.dump();
}
std::string failure(const std::string& text) {
  return os::Value{{"success", 0}, {"error", text}}.dump();
}
FakeBackend::Reply replyOf(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}
// Wrapping the query in '&' lets the first and the last parameter match like one in the middle.
// For "projectId=8101&topType=month" and the key topType, the match is at 15, the value starts at
// 15 + 7 + 2 = 24 and ends before the closing '&', which gives "month".
std::string queryValue(const FakeBackend::Request& request, const std::string& key) {
  const std::string q = "&" + request.query + "&";
  const auto at = q.find("&" + key + "=");
  // A parameter that was not sent reads differently from one sent with an empty value.
  if (at == std::string::npos) return "(absent)";
  const auto from = at + key.size() + 2;
  return q.substr(from, q.find('&', from) - from);
}

struct StatisticsScene : MissionScreenScene {
  explicit StatisticsScene(const Kind& kind) : screen(kind.make()) {}
  void open(int projectCount, const std::string& answer = rows(3)) {
    h.backend.reply(kSummary, answer);
    screen->setProjectArray(projects(projectCount));
    push(screen);
    settle();
  }
  // "projectId/topType" of each request.
  std::vector<std::string> asked() {
    // Keeps the order in which the back-end lists the requests, so back() is the latest choice and
    // size() counts the loads so far.
    std::vector<std::string> out;
    for (const auto& r : h.backend.requests(kSummary))
      out.push_back(queryValue(r, "projectId") + "/" + queryValue(r, "topType"));
    return out;
  }
  // Needs at least two projects, because the bar has no height below that. The effect depends on
  // the tab: unselected, the tap opens the list; still selected, it clears the selection instead.
  void tapTab() {
    h.tapItem(&screen->siftNavBar().siftCollectionView(), ui::IndexPath::forItem(0, 0));
    h.pump();
  }
  // Pumps first so that a pending reload reaches the table. A row without a cell of the expected
  // type yields "(hidden)", which keeps one entry per row and avoids a null dereference.
  std::vector<std::string> names() {
    h.pump();
    std::vector<std::string> out;
    auto& table = screen->orderLeftTableView();
    for (int64_t r = 0; r < table.numberOfRowsInSection(0); ++r) {
      auto* c = dynamic_cast<PLHomeFormReportListLeftAddressTableViewCell*>(
          table.cellForRowAtIndexPath(ui::IndexPath::forRow(r, 0)));
      out.push_back(c ? c->cellNameLab().text() : "(hidden)");
    }
    return out;
  }
  // The grid numbers its items row by row with five figures to an engineer. Item 8 is therefore
  // row 1, column 3 (the closing rate), and item 14 is row 2, column 4 (the satisfaction).
  std::string figure(int64_t item) {
    h.pump();
    auto* c = dynamic_cast<PLHomeOrderCenterGatherCollectionViewCell*>(
        screen->orderCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
    return c ? c->cellNameLab().text() : "(hidden)";
  }
  bool emptyStateShown() { return h.isVisible(screen->noContentView().get()); }
  // The bubble is looked for among the window's own subviews, not inside the screen. The pointer
  // is borrowed, so after a touch that may close the bubble, call this again instead of using the
  // old pointer.
  PLHomeOrderCenterWeChatAlertView* bubble() {
    for (const auto& v : h.window->subviews())
      if (auto* a = dynamic_cast<PLHomeOrderCenterWeChatAlertView*>(v.get())) return a;
    return nullptr;
  }

  std::shared_ptr<Screen> screen;
};

TEST(PLHomeOrderCenterStatistics, TheProjectCountDecidesTheBarAndTheFirstRequest) {
  for (const Kind& kind : kKinds) {
    // The three counts are the three layouts: nothing to ask about, one project that loads without
    // a bar, and two projects where the bar takes 40 points.
    for (int count : {0, 1, 2}) {
      SCOPED_TRACE(std::string(kind.name) + " with " + std::to_string(count));
      StatisticsScene s(kind);
      s.open(count);
      EXPECT_EQ(s.screen->siftNavBar().frame().height(), count >= 2 ? 40 : 0);
      if (count == 0) {
        EXPECT_TRUE(s.asked().empty());
        EXPECT_TRUE(s.emptyStateShown());
        // Without a project there is no request and no row, so the checks of names and figures do
        // not apply.
        continue;
      }
      EXPECT_EQ(s.asked(), std::vector<std::string>{"8101/" + std::string(kind.topType)});
      EXPECT_FALSE(s.emptyStateShown());
      EXPECT_EQ(s.names(), (std::vector<std::string>{"甲0", "甲1", "甲2"}));
      EXPECT_EQ(s.figure(0), "10");
      EXPECT_EQ(s.figure(8), "80%");
      EXPECT_EQ(s.figure(14), "95%");
    }
  }
}

// With two projects the parts stack up as bar 0 to 40, header 40 to 80 and grid from 80. Across,
// the name column takes 100 and five figure columns take 55 each, 375 in all.
TEST(PLHomeOrderCenterStatistics, TheSheetFillsTheWidthUnderTheHeader) {
  StatisticsScene s(kKinds[0]);
  s.open(2);
  auto& header = s.screen->orderTopCollectionView();
  const std::vector<std::string> titles = {"工程师", "抢单", "完成", "关闭率", "满意度"};
  for (const auto& t : titles) EXPECT_NE(s.h.label(t), nullptr) << t;
  auto* first = header.cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
  auto* second = header.cellForItemAtIndexPath(ui::IndexPath::forItem(1, 0));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->frame().size, (ui::Size{100, 40}));
  EXPECT_EQ(second->frame(), ui::Rect(100, 0, 55, 40));
  EXPECT_EQ(header.frame().y(), 40);
  EXPECT_EQ(s.screen->orderLeftTableView().frame().x(), 0);
  EXPECT_EQ(s.screen->orderLeftTableView().frame().width(), 100);
  EXPECT_EQ(s.screen->orderCollectionView().frame().x(), 100);
  EXPECT_EQ(s.screen->orderCollectionView().frame().y(), 80);
  // Only the explained column carries the mark, its title 7 left of the centre.
  for (int64_t i = 0; i < 6; ++i) {
    auto* cell = dynamic_cast<PLHomeOrderHeaderCollectionCellView*>(
        header.cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(s.h.isVisible(&cell->infoImg()), i == 5) << i;
    // In a 55 wide cell the title is centred at 27.5; in the last column it moves to 20.5 to make
    // room for the mark.
    EXPECT_EQ(cell->titleNameLab().frame().midX(), cell->bounds().width() / 2 - (i == 5 ? 7 : 0));
  }
}

// The steps build on one another: each one starts from the chosen row and the tab selection that
// the step before left behind.
TEST(PLHomeOrderCenterStatistics, TheDropDownChoosesAProjectAndClosesInEachWay) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    StatisticsScene s(kind);
    s.open(3);
    auto& bar = s.screen->siftNavBar();
    // The list is positioned in window coordinates, so the bar's top is converted to the window
    // before its height of 40 is added.
    const double barBottom = bar.convertRectTo(bar.bounds(), nullptr).y() + 40;

    // Opened the first time: row 0 marked, below the bar.
    s.tapTab();
    // The shared pointer keeps the list alive after the screen drops its own reference, so its
    // visibility can still be asked once it has closed.
    auto list = s.screen->siftView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->frame().y(), barBottom);
    auto* marked = dynamic_cast<PLHomeScamblerankSiftTableViewCell*>(
        list->siftTableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(s.h.isVisible(&marked->cellImgView()));

    // Another row: a new name and a request for it.
    s.h.backend.reply(kSummary, rows(1, "乙"));
    s.h.tapRow(&list->siftTableView(), ui::IndexPath::forRow(2, 0));
    s.settle();
    EXPECT_FALSE(s.h.isVisible(list.get()));
    // Choosing a row does three things together: it removes the list, lets go of it and deselects
    // the tab (-1). If the tab stayed selected, the next tap would not open the list.
    EXPECT_EQ(s.screen->siftView(), nullptr);
    EXPECT_EQ(bar.siftDidSelectIndex(), -1);
    EXPECT_NE(s.h.label("项目3"), nullptr);
    EXPECT_EQ(s.asked().back(), "8103/" + std::string(kind.topType));
    EXPECT_EQ(s.names(), std::vector<std::string>{"乙0"});

    // The backdrop: the list goes and the chosen row stays chosen.
    s.tapTab();
    list = s.screen->siftView();
    // The point lies 20 above the list's bottom edge, past its three rows, so the tap hits the
    // backdrop and not a project.
    s.h.tapAt(list.get(), {20, list->bounds().height() - 20});
    s.h.pump();
    EXPECT_FALSE(s.h.isVisible(list.get()));
    EXPECT_EQ(s.screen->currentOpenRow(), 2);
    EXPECT_EQ(s.screen->siftView(), nullptr);

    // The marked row: the list goes, the tab stays selected; the next tab tap forgets the row.
    s.tapTab();
    list = s.screen->siftView();
    s.h.tapRow(&list->siftTableView(), ui::IndexPath::forRow(2, 0));
    s.h.pump();
    EXPECT_FALSE(s.h.isVisible(list.get()));
    EXPECT_EQ(bar.siftDidSelectIndex(), 0);
    // Still the opening request and the one for 8103: choosing the row that is already marked
    // loads nothing.
    EXPECT_EQ(s.asked().size(), 2u);
    // The tab is still selected from the step before, so this tap opens no list and resets both
    // the row and the selection.
    s.tapTab();
    EXPECT_EQ(s.screen->currentOpenRow(), -1);
    EXPECT_EQ(bar.siftDidSelectIndex(), -1);

    // Coming back into view closes an open list.
    s.tapTab();
    ASSERT_TRUE(s.h.isVisible(s.screen->siftView().get()));
    list = s.screen->siftView();
    // Called directly in place of covering the screen and coming back to it.
    s.screen->viewWillAppear(true);
    s.h.pump();
    EXPECT_FALSE(s.h.isVisible(list.get()));
    EXPECT_EQ(bar.siftDidSelectIndex(), -1);
  }
}

// Forty engineers make the sheet taller than its view; with a few rows there would be nothing to
// scroll. The drags start once on the names and once on the grid, because each view has to move
// the other.
TEST(PLHomeOrderCenterStatistics, TheNamesAndTheGridScrollTogetherUnderAStillHeader) {
  StatisticsScene s(kKinds[0]);
  s.open(2, rows(40));
  auto& names = s.screen->orderLeftTableView();
  auto& grid = s.screen->orderCollectionView();
  auto& header = s.screen->orderTopCollectionView();
  s.h.dragScrollView(&names, {0, -120});
  // Lets the scroll come to rest, so that the two offsets are compared at their final values and
  // not on the way.
  s.h.advance(2.0);
  const double moved = names.contentOffset().y;
  EXPECT_GT(moved, 100);
  EXPECT_EQ(grid.contentOffset().y, moved);
  EXPECT_EQ(header.contentOffset().y, 0);
  s.h.dragScrollView(&grid, {0, 60});
  s.h.advance(2.0);
  EXPECT_LT(grid.contentOffset().y, moved);
  EXPECT_EQ(names.contentOffset().y, grid.contentOffset().y);
  EXPECT_EQ(header.contentOffset().y, 0);
}

// Counts requests to tell who asked: the opening makes one, loadStatistics the second, and each
// tap on the placeholder one more.
TEST(PLHomeOrderCenterStatistics, AFailureKeepsTheRowsAndItsPlaceholderRetries) {
  StatisticsScene s(kKinds[1]);
  s.open(2);
  s.h.backend.reply(kSummary, failure("统计失败"));
  s.screen->loadStatistics();
  s.settle();
  EXPECT_EQ(s.h.toast(), "统计失败");
  EXPECT_TRUE(s.emptyStateShown());
  // The placeholder is shown although the three rows loaded earlier are still held; a failure does
  // not empty the data.
  EXPECT_EQ(s.screen->orderDataArrary().size(), 3u);

  s.h.backend.reply(kSummary, R"({"success":1,"result":[]})");
  s.h.tap(s.screen->noContentView().get());
  s.settle();
  EXPECT_EQ(s.asked().size(), 3u);
  // A successful but empty answer clears the rows and keeps the placeholder, now with the text for
  // no content.
  EXPECT_TRUE(s.emptyStateShown());
  EXPECT_NE(s.h.label("暂无内容"), nullptr);
  EXPECT_TRUE(s.names().empty());
  // Still the failure look: a tap asks again.
  s.h.tap(s.screen->noContentView().get());
  s.settle();
  EXPECT_EQ(s.asked().size(), 4u);
}

TEST(PLHomeOrderCenterStatistics, OnlyTheSatisfactionTitleExplainsItself) {
  StatisticsScene s(kKinds[0]);
  s.open(2);
  auto& header = s.screen->orderTopCollectionView();
  for (int64_t i = 0; i < 5; ++i) {
    s.h.tapItem(&header, ui::IndexPath::forItem(i, 0));
    s.h.pump();
    EXPECT_EQ(s.bubble(), nullptr) << i;
  }
  s.h.tapItem(&header, ui::IndexPath::forItem(5, 0));
  s.h.pump();
  auto* bubble = s.bubble();
  ASSERT_NE(bubble, nullptr);
  auto* cell = header.cellForItemAtIndexPath(ui::IndexPath::forItem(5, 0));
  // The bubble starts 12 above the bottom of the tapped item, measured in the window: an item
  // ending at 200 gives 188.
  EXPECT_EQ(bubble->yPoint(), cell->convertRectTo(cell->bounds(), nullptr).maxY() - 12);
  // The next touch only closes it.
  const size_t before = s.asked().size();
  s.h.tapAt(bubble, {20, 700});
  s.h.pump();
  EXPECT_EQ(s.bubble(), nullptr);
  // An unchanged request count shows that the touch did not get through to something that loads.
  EXPECT_EQ(s.asked().size(), before);
}

TEST(PLHomeOrderCenterStatistics, AnAnswerToASupersededChoiceChangesNothing) {
  for (bool lateFails : {false, true}) {
    SCOPED_TRACE(lateFails ? "late failure" : "late success");
    StatisticsScene s(kKinds[0]);
    // The held answer has to outlive the 62 seconds that pass below. With the 60 seconds set again
    // at the end, the request would time out before its release.
    PLHTTPManager::shareManager().setTimeoutInterval(120);
    s.open(3);
    // Set up after opening, so that the first request is answered normally and the next one, for
    // row 1, is the one held.
    const auto held =
        s.h.backend.holdOnce(kSummary, replyOf(lateFails ? failure("过期") : rows(2, "旧")));
    // Needs an unselected tab and a row other than the current one; otherwise no list opens or no
    // request follows.
    auto choose = [&](int64_t row) {
      s.tapTab();
      s.h.tapRow(&s.screen->siftView()->siftTableView(), ui::IndexPath::forRow(row, 0));
      s.h.pump();
    };
    choose(1);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }));
    // The loading indicator covers the screen until its watchdog gives up on a slow answer; a
    // server slower than that still answers within the request's time-out.
    s.h.advance(62);
    s.h.backend.reply(kSummary, rows(1, "新"));
    choose(2);
    // The row count tells the answers apart: three from the opening, two in the late success and
    // one in the newest answer.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.screen->orderDataArrary().size() == 1; }))
        << s.asked().size();
    EXPECT_EQ(s.names(), std::vector<std::string>{"新0"});
    s.h.backend.release(held);
    s.settle();
    // A late success would bring two rows, and a late failure a toast and the placeholder. None of
    // these may appear for a choice that has been replaced.
    EXPECT_EQ(s.names(), std::vector<std::string>{"新0"});
    EXPECT_FALSE(s.h.toastVisible());
    EXPECT_FALSE(s.emptyStateShown());
    // The manager is shared by the whole process, so the longer time-out would otherwise carry
    // over into later tests.
    PLHTTPManager::shareManager().setTimeoutInterval(60);
  }
}

}  // namespace
