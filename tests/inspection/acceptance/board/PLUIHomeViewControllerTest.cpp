// The early-intervention board against the fake back-end: the tiles and the period lists from
// the overview and dashboard answers (stored, fresh, failed, superseded), the tabs, the tile row's
// height, and the consent pop-up with its answers.
#include "inspection/acceptance/board/PLUIHomeViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "account/PLPersonalSatisfactionViewController.h"
#include "account/PLPolicyAgreementViewController.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/board/PLProgressInformationTableViewCell.h"
#include "inspection/acceptance/board/PLUIHomeHeadCollectionViewCell.h"
#include "inspection/acceptance/board/TestListBaseView.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "platform/os/Format.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "workbench/PLSatisfiedInvitation.h"

namespace {

constexpr const char* kOverview = "yqxcka/cka/app/overview";
constexpr const char* kDashboard = "yqxcka/cka/app/dashboard";

// The result is pasted in as raw JSON, so it has to be valid JSON text itself: envelope("[]")
// gives {"success":1,"result":[]}, a success whose result is not an object.
std::string envelope(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

FakeBackend::Reply answer(int status, const std::string& body) {
  FakeBackend::Reply reply;
  reply.status = status;
  reply.body = body;
  return reply;
}

// The key carries the running version, so a consent stored under another version's key is not
// found here and the board asks again.
std::string agreementKey() {
  return os::format("agreementReadFlag%@", PLString::versionString());
}

// A scene with the board already open on it. The constructor sets the consent flag and the replies
// first and pushes afterwards, because the board sends its requests and looks for consent while it
// opens. Later a test changes a reply, pulls, and reads tiles() or rows().
struct Board : MissionScreenScene {
  // `before` runs just before the board is pushed.
  explicit Board(bool agreed = true, const std::function<void(Board&)>& before = nullptr) {
    // Left unset, the consent pop-up stands over the board, which is what the tests with
    // Board(false) rely on.
    if (agreed) os::UserDefaults::standard().setString(agreementKey(), "1");
    h.backend.reply(kOverview, envelope(R"({"project":2,"first_batch":"3","second_batch":"4",
                                             "third_batch":"5"})"));
    // Each period answers its own reply, by the interval the request asks for.
    h.backend.respond(kDashboard, [this](const FakeBackend::Request& r) {
      // The tests change both maps while requests may be being answered, so the handler and the
      // helpers that write the maps take the same lock.
      std::lock_guard<std::mutex> lock(mutex);
      // The whole query string is the key, "interval=30" for example, so a request with one more
      // parameter would count as a period without an answer.
      auto found = dashboards.find(r.query);
      // A period that was given no answer fails. Since the map starts empty, every period fails at
      // opening unless `before` fills it.
      if (found == dashboards.end()) return answer(500, "{}");
      FakeBackend::Reply reply = answer(200, found->second);
      // The body is already fixed at this point, so a held reply keeps the answer the period had
      // when the request came in, even if dashboard() replaces it before the release. Erasing the
      // hold lets the next request of the period through at once.
      if (auto hold = holds.find(r.query); hold != holds.end()) {
        reply.held = hold->second;
        holds.erase(hold);
      }
      return reply;
    });
    // Runs after the default replies so that it can override them, and before the push so that
    // stored data and flags are in place when the board reads them.
    if (before) before(*this);
    board = push(std::make_shared<PLUIHomeViewController>());
    settle();
    h.advance(0.5);
  }
  // Replaces the period's earlier answer for requests still to come. The board shows nothing of it
  // until it asks again, usually through a pull.
  void dashboard(int64_t interval, const std::string& result) {
    std::lock_guard<std::mutex> lock(mutex);
    dashboards["interval=" + std::to_string(interval)] = envelope(result);
  }
  // The next request of the period is answered only once released.
  uint64_t holdDashboard(int64_t interval) {
    // Call dashboard() for the same period first: the handler returns its 500 for an unknown
    // period before it looks at the holds, so the hold would stay unused. The returned number is
    // what the backend's release() takes.
    std::lock_guard<std::mutex> lock(mutex);
    return holds["interval=" + std::to_string(interval)] = h.backend.newHold();
  }
  // For pulls whose answers may all arrive. Tests that hold an answer call pullToRefresh
  // themselves and wait on holding() instead.
  void pull() {
    h.pullToRefresh(&board->tableView());
    settle();
    h.advance(0.5);
  }
  std::vector<std::string> tiles() {
    std::vector<std::string> out;
    for (auto* tile : h.findAll<PLUIHomeHeadCollectionViewCell>())
      out.push_back(tile->titleLab().text() + " " + tile->accountLab().text());
    return out;
  }
  // Null when the current page is not a TestListBaseView, which row() passes on as a null cell.
  TestListBaseView* list() {
    auto& lists = board->listContainerView();
    return dynamic_cast<TestListBaseView*>(lists.listAtIndex(lists.currentIndex()));
  }
  PLProgressInformationTableViewCell* row(int64_t n) {
    auto* shown = list();
    if (!shown) return nullptr;
    return dynamic_cast<PLProgressInformationTableViewCell*>(
        shown->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  // The shown period's rows: title, count, share.
  std::vector<std::string> rows() {
    // Pumped first so that a pending reload shows in the cells. A row without a cell is left out,
    // so a list that is too short gives a shorter vector and fails the comparison.
    h.pump();
    std::vector<std::string> out;
    for (int64_t n = 0; n < 4; ++n)
      if (auto* cell = row(n))
        out.push_back(cell->leftTitleNameLab().text() + " " + cell->leftProgressLab().text() + " " +
                      cell->rightProgressLab().text());
    return out;
  }
  void tab(const std::string& title) {
    h.tap(h.button(title));
    h.pump();
  }
  bool consentShown() { return h.find<PLPolicyPopView>() != nullptr; }

  std::mutex mutex;
  // Complete envelopes by query string; interval 7 is the week, 30 the month and 365 the year.
  std::map<std::string, std::string> dashboards;
  // Holds not yet used, by the same query string, at most one per period.
  std::map<std::string, uint64_t> holds;
  std::shared_ptr<PLUIHomeViewController> board;
};

// The overview fails, so that each pull asks for every period once.
void noOverview(Board& board) {
  board.h.backend.reply(kOverview, answer(500, "{}"));
}

// The rows of a period that has had no answer. Their share reads "0.0%", while an answered period
// without A, B or C reads "0%", so comparing with this list also tells whether an answer was taken
// over.
const std::vector<std::string> kPlaceholder = {"A类问题 0 0.0%", "B类问题 0 0.0%", "C类问题 0 0.0%",
                                               "备忘问题 0 0.0%"};

TEST(PLUIHomeViewController, WithoutStoredAnswersOrNetworkEverythingReadsZero) {
  Board board(true, noOverview);
  auto again = board.board;
  EXPECT_EQ(board.tiles(),
            (std::vector<std::string>{"参与的项目 0", "待初验 0", "待复验 0", "备忘录 0"}));
  EXPECT_EQ(board.rows(), kPlaceholder);
  // Opening the other tabs sends nothing of its own: the request count below is still the three
  // from the opening.
  for (const char* title : {"近一月", "近一年"}) {
    board.tab(title);
    EXPECT_EQ(board.rows(), kPlaceholder) << title;
  }
  // The three periods are asked for even when the overview failed.
  EXPECT_EQ(board.h.backend.requests(kDashboard).size(), 3u);

  board.pull();
  EXPECT_EQ(board.tiles().size(), 4u);
  EXPECT_EQ(again->tableView().numberOfRowsInSection(0), 2);
  EXPECT_EQ(again->dataAry().size(), 1u);
  // No navigation title, no toast.
  EXPECT_EQ(again->title(), "");
  EXPECT_FALSE(board.h.toastVisible());
}

TEST(PLUIHomeViewController, TilesShowTheOverviewAndTheRowIsTheGridsHeight) {
  Board board;
  EXPECT_EQ(board.tiles(),
            (std::vector<std::string>{"参与的项目 2", "待初验 3", "待复验 4", "备忘录 5"}));
  EXPECT_EQ(board.h.backend.lastRequest(kOverview)->query, "interval=0");
  // 10 + 90 + the line spacing + 90 + 10.
  EXPECT_DOUBLE_EQ(
      board.board->tableView().rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).height(), 210);
  // dicH keeps the height by index path and has to agree with the laid-out row. With two lines of
  // 90 and three margins or gaps summing to 30, the line spacing comes to 10.
  EXPECT_DOUBLE_EQ(board.board->dicH().at(ui::IndexPath::forRow(0, 0)), 210);

  // A missing or null count reads "0".
  for (const char* overview : {R"x({"project":null,"first_batch":"","second_batch":"(null)"})x",
                               R"({"third_batch":8})", "[]"}) {
    // The earlier counts 2, 3, 4 and 5 are on screen when the first of these answers comes, so a
    // tile that ignored a missing value would still show its old number.
    SCOPED_TRACE(overview);
    board.h.backend.reply(kOverview, envelope(overview));
    board.pull();
    const auto tiles = board.tiles();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0], "参与的项目 0");
    EXPECT_EQ(tiles[1], "待初验 0");
    EXPECT_EQ(tiles[2], "待复验 0");
  }
  // Checked after the loop because the second answer sets this tile to 8; the last one, "[]", has
  // to bring it back to 0.
  EXPECT_EQ(board.tiles()[3], "备忘录 0");
}

TEST(PLUIHomeViewController, EachPeriodListsItsCountsAndShares) {
  struct Case {
    const char* what;
    std::string answer;
    std::vector<std::string> rows;
    std::vector<double> rings;  // the right ring's filled fraction per row
  };
  // The whole is A + B + C without the memos. In the first case it is 1 + 1 + 2 = 4, so A is 1/4 =
  // 25.0% and the memos are 6/4 = 150.0%, above one hundred. A whole of zero gives a plain "0%" in
  // each row instead of a division.
  for (const auto& c : {
           Case{"shares of A + B + C",
                R"({"type_a":1,"type_b":1,"type_c":2,"third":6})",
                {"A类问题 1 25.0%", "B类问题 1 25.0%", "C类问题 2 50.0%", "备忘问题 6 150.0%"},
                {0.25, 0.25, 0.5, 1.5}},
           Case{"no A, B or C",
                R"({"type_a":0,"type_b":0,"type_c":0,"third":3})",
                {"A类问题 0 0%", "B类问题 0 0%", "C类问题 0 0%", "备忘问题 3 0%"},
                {0, 0, 0, 0}},
           Case{"not an object",
                "[]",
                {"A类问题 0 0%", "B类问题 0 0%", "C类问题 0 0%", "备忘问题 0 0%"},
                {0, 0, 0, 0}},
           Case{"a third of the whole",
                R"({"type_a":1,"type_b":2,"type_c":0,"third":0})",
                {"A类问题 1 33.3%", "B类问题 2 66.7%", "C类问题 0 0.0%", "备忘问题 0 0.0%"},
                {1.0 / 3, 2.0 / 3, 0, 0}},
       }) {
    SCOPED_TRACE(c.what);
    // Without an overview answer a pull asks for each period once.
    Board board(true, noOverview);
    // The opening has already asked for this period and failed, so the answer reaches the board
    // through the pull that follows.
    board.dashboard(30, c.answer);
    board.pull();
    board.tab("近一月");
    EXPECT_EQ(board.rows(), c.rows);
    for (int64_t n = 0; n < 4; ++n) {
      auto* cell = board.row(n);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->leftChartView().isHidden());
      EXPECT_EQ(cell->rightTitleNameLab().text(), "问题占比");
      // The ring takes the unrounded share, not the printed one: 1/3 rather than 0.333. It is not
      // capped either, as the memos' 1.5 shows.
      EXPECT_NEAR(cell->rightChartView().greenRatio(), c.rings[static_cast<size_t>(n)], 1e-6);
    }
    // The other periods failed: they keep the placeholder rows.
    board.tab("近一周");
    EXPECT_EQ(board.rows(), kPlaceholder);
  }
}

TEST(PLUIHomeViewController, EachAnswerReplacesOnlyItsOwnPeriodStoredCopyFirst) {
  // A is 1 of 1, so the stored copy reads 100.0% and cannot be mistaken for the placeholder or for
  // the fresh answer below.
  const os::Value stored = *os::parseJSON(R"({"type_a":1,"type_b":0,"type_c":0,"third":0})");
  uint64_t fresh = 0;
  Board board(true, [&](Board& b) {
    noOverview(b);
    // Written before the board opens. One stored dictionary serves all three periods, which is why
    // each tab below shows the same first row.
    PLHistorySearchFileManager::writeHistoryDictionaryData(stored, PLUIHandle::kDashboardHistory,
                                                           "A1");
  });
  // The stored copy shows in every period before any fresh answer.
  for (const char* title : {"近一周", "近一月", "近一年"}) {
    board.tab(title);
    EXPECT_EQ(board.rows().front(), "A类问题 1 100.0%") << title;
  }

  board.dashboard(365, R"({"type_a":3,"type_b":1,"type_c":0,"third":0})");
  fresh = board.holdDashboard(365);
  board.h.pullToRefresh(&board.board->tableView());
  // Waits until the year's request has really reached the backend; otherwise the stored copy could
  // be on screen merely because nothing had been asked yet.
  os::MainQueue::runUntil([&] { return board.h.backend.holding() > 0; });
  // Switching tabs before the answer: the year still shows the stored copy.
  board.tab("近一年");
  EXPECT_EQ(board.rows().front(), "A类问题 1 100.0%");
  board.h.backend.release(fresh);
  board.settle();
  // A is 3 of 3 + 1, so 75.0%.
  EXPECT_EQ(board.rows().front(), "A类问题 3 75.0%");
  // The week failed: its stored copy stays.
  board.tab("近一周");
  EXPECT_EQ(board.rows().front(), "A类问题 1 100.0%");
}

TEST(PLUIHomeViewController, SwitchingTabsBeforeTheAnswersShowsThePlaceholders) {
  Board board(true, noOverview);
  board.dashboard(7, R"({"type_a":1,"type_b":0,"type_c":0,"third":0})");
  board.dashboard(365, R"({"type_a":0,"type_b":2,"type_c":0,"third":0})");
  const uint64_t week = board.holdDashboard(7);
  const uint64_t year = board.holdDashboard(365);
  board.h.pullToRefresh(&board.board->tableView());
  // Just the week and the year are held; the month has no answer and fails straight away, so two
  // held requests mean that both are under way.
  os::MainQueue::runUntil([&] { return board.h.backend.holding() == 2; });
  board.tab("近一年");
  EXPECT_EQ(board.rows(), kPlaceholder);
  board.h.backend.release(year);
  // Waits for the row itself, because the week's answer is still held back. The year is answered
  // while its own tab is shown, and the week, checked next, must stay on its placeholders.
  EXPECT_TRUE(board.waitFor([&] { return board.rows()[1] == "B类问题 2 100.0%"; }));
  board.tab("近一周");
  EXPECT_EQ(board.rows(), kPlaceholder);
  board.h.backend.release(week);
  board.settle();
  EXPECT_EQ(board.rows()[0], "A类问题 1 100.0%");
  // A swipe back to the year shows its answer.
  board.h.dragScrollView(&board.board->listContainerView().scrollView(), {-200, 0});
  // Each drag moves one page, so two lead from the week (index 0) over the month to the year
  // (index 2). The tab bar has to follow the swipe.
  board.h.dragScrollView(&board.board->listContainerView().scrollView(), {-200, 0});
  EXPECT_EQ(board.board->categoryView().selectedIndex(), 2);
  EXPECT_EQ(board.rows()[1], "B类问题 2 100.0%");
}

TEST(PLUIHomeViewController, AnswersOfASupersededPullChangeNothing) {
  Board board;
  // The overview: the first pull's answer comes after the second pull's.
  const uint64_t late = board.h.backend.holdOnce(
      kOverview, answer(200, envelope(R"({"project":"90","first_batch":"91"})")));
  board.h.pullToRefresh(&board.board->tableView());
  os::MainQueue::runUntil([&] { return board.h.backend.holding() == 1; });
  board.h.backend.reply(kOverview, envelope(R"({"project":"7"})"));
  board.h.pullToRefresh(&board.board->tableView());
  EXPECT_TRUE(board.waitFor([&] { return board.tiles()[0] == "参与的项目 7"; }));
  board.h.backend.release(late);
  board.settle();
  EXPECT_EQ(board.tiles()[0], "参与的项目 7");
  // The accepted answer has no first_batch, so the tile reads 0. A late answer merged in field by
  // field would show its 91 here, even if the project count survived.
  EXPECT_EQ(board.tiles()[1], "待初验 0");
}

TEST(PLUIHomeViewController, AnswersOfASupersededPeriodRequestChangeNothing) {
  Board board(true, noOverview);
  board.dashboard(7, R"({"type_a":9,"type_b":0,"type_c":0,"third":0})");
  // The held request keeps the body with nine A, so letting it through later would turn the row
  // into 9 and 100.0%. The newer answer gives 1 of 2, so 50.0%.
  const uint64_t held = board.holdDashboard(7);
  board.h.pullToRefresh(&board.board->tableView());
  os::MainQueue::runUntil([&] { return board.h.backend.holding() == 1; });
  board.dashboard(7, R"({"type_a":1,"type_b":1,"type_c":0,"third":0})");
  board.h.pullToRefresh(&board.board->tableView());
  EXPECT_TRUE(board.waitFor([&] { return board.rows()[0] == "A类问题 1 50.0%"; }));
  board.h.backend.release(held);
  board.settle();
  EXPECT_EQ(board.rows()[0], "A类问题 1 50.0%");
}

TEST(PLUIHomeViewController, TilesAndRowsLeadNowhere) {
  Board board;
  // Counted after the opening has settled, so that a request caused by one of the taps would show
  // as a difference.
  const size_t sent = board.h.backend.requests().size();
  auto* grid = board.h.find<PLUIHomeHeadCell>();
  ASSERT_NE(grid, nullptr);
  board.h.tapItem(&grid->collectionView(), ui::IndexPath::forItem(1, 0));
  board.h.tapRow(&board.list()->tableView(), ui::IndexPath::forRow(2, 0));
  board.h.advance(1);
  EXPECT_EQ(board.h.visibleController(), board.board.get());
  EXPECT_EQ(board.h.backend.requests().size(), sent);
}

TEST(PLUIHomeViewController, TheConsentLinksOpenTheAgreementAndKeepThePopUp) {
  for (int64_t click : {0, 1}) {
    SCOPED_TRACE(click);
    Board board(false);
    ASSERT_TRUE(board.consentShown());
    // Calls the handler directly instead of tapping the text. The numbers cross over: click 0
    // opens the page with viewType 1, click 1 the page with viewType 0.
    board.board->policyViewClickWithClickType(click);  // the pop-up's links
    board.h.advance(1);
    auto* page = board.h.visibleControllerAs<PLPolicyAgreementViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewType(), click == 0 ? 1u : 0u);
    page->popWhereFrom();
    board.h.advance(1);
    EXPECT_TRUE(board.consentShown());
  }
}

TEST(PLUIHomeViewController, DecliningQuitsThreeTenthsOfASecondAfterThePopUpHasGone) {
  Board board(false);
  board.h.tap(board.h.button("不同意"));
  // The times add up: at 0.29 s the pop-up has gone, at 0.57 s the application still runs, and at
  // 0.59 s it has quit. The wait therefore starts when the pop-up has closed, not at the tap.
  board.h.advance(0.29);
  EXPECT_FALSE(board.board->policyPresenter()->isPresenting());
  board.h.advance(0.28);
  EXPECT_FALSE(board.h.terminated());
  board.h.advance(0.02);
  EXPECT_TRUE(board.h.terminated());
  EXPECT_EQ(ui::Application::shared().terminationCode(), 0);
  // Declining stores nothing, so the question comes again at the next opening.
  EXPECT_TRUE(os::UserDefaults::standard().objectForKey(agreementKey()).is_null());
}

TEST(PLUIHomeViewController, TheConsentIsAskedOncePerOpeningForTheRunningVersion) {
  // Consent given to another version does not count.
  Board board(
      false, [](Board&) { os::UserDefaults::standard().setString("agreementReadFlag0.0.1", "1"); });
  ASSERT_TRUE(board.consentShown());
  // Kept to show that agreeing closes the pop-up without disturbing the tiles loaded beneath it.
  const auto before = board.tiles();
  board.h.tap(board.h.button("同意"));
  board.h.advance(0.5);
  EXPECT_FALSE(board.consentShown());
  EXPECT_EQ(os::UserDefaults::standard().stringForKey(agreementKey()), "1");
  EXPECT_EQ(board.tiles(), before);
  EXPECT_FALSE(board.h.terminated());

  // Agreed: another opening asks nothing.
  board.push(std::make_shared<PLUIHomeViewController>());
  board.settle();
  board.h.advance(0.5);
  EXPECT_FALSE(board.consentShown());
}

TEST(PLUIHomeViewController, TheConsentIsNotAskedAgainWhenTheBoardAppearsAgain) {
  Board board(false);
  ASSERT_TRUE(board.consentShown());
  board.board->policyViewClickWithClickType(1);
  board.h.advance(1);
  board.h.visibleControllerAs<PLPolicyAgreementViewController>()->popWhereFrom();
  board.h.advance(1);
  // The board has appeared a second time by now. One pop-up means that the first one stayed and no
  // second one was laid over it.
  EXPECT_EQ(board.h.findAll<PLPolicyPopView>().size(), 1u);
  EXPECT_FALSE(board.nav->isNavigationBarHidden());
}

TEST(PLUIHomeViewController, TheSurveyInvitationFollowsTheHomePagesRule) {
  {
    // Not shown by the board itself; asked, it shows once due and leads to the survey.
    Board board(true, [](Board&) {
      // Stored before the board opens, so that its silence right after opening shows that being
      // due is not enough: the invitation waits for popSatisfiedView().
      os::UserDefaults::standard().setObject(PLSatisfiedInvitation::kPopInfoKey,
                                             os::Value{{"launchTimes", "2"}});
    });
    EXPECT_EQ(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
    board.board->popSatisfiedView();
    board.h.advance(0.5);
    ASSERT_NE(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
    board.h.tap(board.h.button("立即前往"));
    board.h.advance(1);
    EXPECT_EQ(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
    EXPECT_NE(board.h.visibleControllerAs<PLPersonalSatisfactionViewController>(), nullptr);
    // Shown now: not due again.
    board.board->popSatisfiedView();
    board.h.advance(0.5);
    EXPECT_EQ(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
  }
  {
    // Due while the consent is open: it waits for the user to agree.
    Board board(false, [](Board&) {
      os::UserDefaults::standard().setObject(PLSatisfiedInvitation::kPopInfoKey,
                                             os::Value{{"launchTimes", "3"}});
    });
    // This request has to be remembered. After 同意 the invitation appears although the test does
    // not ask for it a second time.
    board.board->popSatisfiedView();
    board.h.advance(0.5);
    EXPECT_EQ(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
    board.h.tap(board.h.button("同意"));
    board.h.advance(0.5);
    EXPECT_NE(board.h.find<PLPersonalSatisfiedPopView>(), nullptr);
  }
}

}  // namespace
