// The mission list screen as a person uses it: both pages load on opening, the count toast, pull
// and load more on the page shown, failures and retry, the filter bar's panel and colours, the
// changed-mission and push notifications, and the detail of a tapped row.
#include "missions/list/PLMissionViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/search/PLMissionSearchingListViewController.h"
#include "platform/ui/RefreshFooter.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kToDo = "cs/task/getNotHandled";
constexpr const char* kDone = "cs/task/getCompletedList";

// A page reply of `count` rows numbered from `first`, with the total of all pages.
std::string page(const std::string& prefix, int first, int count, int total) {
  // Starts as an array, so a count of 0 is sent as an empty list and not as null. page("D", 21, 5,
  // 45) gives the rows D21 to D25 and a total of 45.
  os::Value rows = os::Value::array();
  for (int i = first; i < first + count; ++i)
    rows.push_back({{"orderId", prefix + std::to_string(i)}, {"orderTitle", prefix + "任务"}});
  return os::Value{{"success", 1}, {"result", {{"totalCount", total}, {"resultList", rows}}}}
      .dump();
}

// The page number travels in the query, while sorting and filters go in the JSON body, which the
// tests read separately.
bool asks(const FakeBackend::Request& r, int pageNo) {
  return r.query.find("pageNo=" + std::to_string(pageNo)) != std::string::npos;
}

struct ListScreen : MissionScreenScene {
  // The replies are set before any screen exists because opening asks for both pages at once. The
  // totals equal the row counts, so by default there is nothing more to load.
  ListScreen(int todoRows = 3, int doneRows = 2) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
    h.backend.reply(kToDo, page("T", 1, todoRows, todoRows));
    h.backend.reply(kDone, page("D", 1, doneRows, doneRows));
    // No income change waits: the reminder stays away.
    h.backend.reply("app/scramble/queryGrabEarningNotApply", R"({"success":1,"result":[]})");
  }
  // Kept apart from the constructor so that a test can swap a reply first, as the failing first
  // load does.
  void open() {
    screen = push(std::make_shared<PLMissionViewController>());
    settle();
  }
  PLMissionListTableView& todo() { return *screen->scrollView()->todoListView(); }
  PLMissionListTableView& done() { return *screen->scrollView()->haveDoneListView(); }
  // Turns the page through the navigation bar, as a user would. It needs open() to have run, like
  // the two list accessors.
  void showDonePage() {
    h.tap(&screen->navView()->haveDone());
    h.pump();
  }
  std::shared_ptr<PLMissionViewController> screen;
};

TEST(PLMissionViewController, OpeningLoadsBothPagesAndToastsTheToDoTotalWhenThereIsOne) {
  struct Case {
    int todoRows;
    const char* toast;
  };
  // The done page holds 5 rows in both cases, so a toast that counted it, or the sum, would show.
  // A total of 0 gives no toast at all.
  for (const Case& c : {Case{3, "共3条任务"}, Case{0, ""}}) {
    SCOPED_TRACE(c.todoRows);
    ListScreen s(c.todoRows, 5);
    s.open();
    ASSERT_EQ(s.h.backend.requests(kToDo).size(), 1u);
    ASSERT_EQ(s.h.backend.requests(kDone).size(), 1u);
    EXPECT_TRUE(asks(*s.h.backend.lastRequest(kToDo), 1));
    EXPECT_TRUE(asks(*s.h.backend.lastRequest(kDone), 1));
    // Each page has its own sort field: creation time for open missions, finishing time for done
    // ones.
    EXPECT_EQ(s.h.backend.lastRequest(kToDo)->json().value("orderByField", ""), "createdTime");
    EXPECT_EQ(s.h.backend.lastRequest(kDone)->json().value("orderByField", ""), "finishedTime");
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(s.todo().dataArray().size(), static_cast<size_t>(c.todoRows));
    EXPECT_EQ(s.done().dataArray().size(), 5u);
    EXPECT_EQ(s.todo().mj_footer(), nullptr) << "under 20 rows: no load more";
  }
}

TEST(PLMissionViewController, PullAndLoadMoreActOnThePageShown) {
  ListScreen s(3, 20);
  s.open();
  s.showDonePage();
  EXPECT_FALSE(s.screen->isTodo());
  // One page width to the right on a screen 375 wide: the tap moved the scroll view and didn't
  // merely change a flag.
  EXPECT_EQ(s.screen->scrollView()->contentOffset().x, 375);

  // A full page of 20 with a total of 45, so there is more to fetch and the load-more footer has
  // to be there after the pull.
  s.h.backend.reply(kDone, page("D", 1, 20, 45));
  s.h.pullToRefresh(&s.done());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kToDo).size(), 1u) << "the to-do page is not reloaded";
  EXPECT_EQ(s.h.backend.requests(kDone).size(), 2u);
  EXPECT_EQ(s.h.toast(), "共45条任务");
  ASSERT_NE(s.done().mj_footer(), nullptr);

  // A toast still on screen would be read as the answer of the next load.
  s.h.advance(3);  // the toast goes
  s.h.backend.reply(kDone, page("D", 21, 5, 45));
  s.h.loadMore(&s.done());
  s.settle();
  EXPECT_TRUE(asks(*s.h.backend.lastRequest(kDone), 2));
  EXPECT_EQ(s.done().dataArray().size(), 25u);
  EXPECT_EQ(s.h.toast(), "") << "a later page shows no count";
  // The footer goes although the total says 45 and only 25 rows are shown: a page of 5, short of
  // the full 20, ends the list.
  EXPECT_EQ(s.done().mj_footer(), nullptr);
}

TEST(PLMissionViewController, AFailedLoadMoreAsksForTheSamePageAgain) {
  // Twenty rows fill the first page, which is what gives the list a footer to pull on.
  ListScreen s(20, 2);
  s.open();
  s.h.backend.reply(kToDo, R"({"success":0,"error":"x"})");
  s.h.loadMore(&s.todo());
  s.settle();
  // A failed load must not use up its page number. If it did, the retry would ask for page 3 and
  // rows 21 to 23 would be missing for good.
  EXPECT_TRUE(asks(*s.h.backend.lastRequest(kToDo), 2));
  EXPECT_EQ(s.h.toast(), "待办服务器数据异常!");
  EXPECT_EQ(s.todo().dataArray().size(), 20u) << "rows already shown stay";
  s.h.backend.reply(kToDo, page("T", 21, 3, 23));
  s.h.loadMore(&s.todo());
  s.settle();
  EXPECT_TRUE(asks(*s.h.backend.lastRequest(kToDo), 2));
  // The retried page is appended to the rows kept through the failure: 20 and 3.
  EXPECT_EQ(s.todo().dataArray().size(), 23u);
}

TEST(PLMissionViewController, AFailingFirstDoneLoadShowsRetryOnTheDonePageOnly) {
  ListScreen s;
  // After the constructor, to replace its good reply, and before open(), because the first load is
  // the one that has to fail.
  s.h.backend.reply(kDone, R"({"success":0,"error":"x"})");
  s.open();
  // Gives an empty name when no picture is set, so a missing retry view fails the comparison
  // instead of crashing.
  auto image = [](PLMissionListTableView& t) {
    auto i = t.noneView()->noContentImgView()->image();
    return i ? i->name() : "";
  };
  EXPECT_EQ(image(s.done()), "no_requestFailure");
  EXPECT_EQ(s.todo().dataArray().size(), 3u);
  s.showDonePage();
  s.h.backend.reply(kDone, page("D", 1, 2, 2));
  // The empty view itself is the retry button. One tap repeats the done request and leaves the
  // to-do page, which loaded well, alone.
  s.h.tap(s.done().noneView());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kDone).size(), 2u);
  EXPECT_EQ(s.done().dataArray().size(), 2u);
  EXPECT_EQ(s.h.backend.requests(kToDo).size(), 1u);
}

TEST(PLMissionViewController, ABarItemTappedTwiceOpensThenClosesItsPanel) {
  ListScreen s;
  s.open();
  auto bar = s.screen->scrollView()->todoSegmentView();
  s.h.tap(bar->itemsArr().at(0));
  ASSERT_NE(s.screen->filterView(), nullptr);
  // The panel's tag tells which bar item it belongs to: 1101 for the first, 1102 for the second.
  // That is how a second tap on the same item differs from a tap on another.
  EXPECT_EQ(s.screen->filterView()->fliterTag(), 1101u);
  EXPECT_TRUE(s.h.isVisible(s.screen->filterView().get()));
  // Sideways paging is off while a panel is open, so a swipe can't change the page beneath it. It
  // has to come back on when the panel closes.
  EXPECT_FALSE(s.screen->scrollView()->isScrollEnabled());
  // Keeps the first panel alive after the screen lets go of it, so that its removal from the view
  // tree can be checked.
  auto panel = s.screen->filterView();
  s.h.tap(bar->itemsArr().at(1));
  ASSERT_NE(s.screen->filterView(), nullptr);
  EXPECT_EQ(s.screen->filterView()->fliterTag(), 1102u) << "another item replaces the panel";
  EXPECT_EQ(panel->superview(), nullptr);
  s.h.tap(bar->itemsArr().at(1));
  EXPECT_EQ(s.screen->filterView(), nullptr);
  EXPECT_TRUE(s.screen->scrollView()->isScrollEnabled());
}

// The first three items are coloured through the flags in `valued`, the last through its selected
// state. The same condition can count on one page and not on the other: isActivate marks the last
// item on the to-do page, but has no effect on the done page.
TEST(PLMissionViewController, TheSegmentBarColoursTheItemsThatHoldAFilter) {
  struct Case {
    const char* name;
    bool done;
    std::function<void(PLHaveDoneListRequestModel&)> set;
    std::vector<bool> valued;
    bool more;
  };
  // A value being set is not enough to count as a filter: the defaults colour nothing, and neither
  // does a buildingIds of "0".
  const Case cases[] = {
      {"defaults", false, [](PLHaveDoneListRequestModel&) {}, {false, false, false}, false},
      {"a type only",
       false,
       [](PLHaveDoneListRequestModel& c) { c.orderTypeCodeStr = "RL13"; },
       {false, true, false},
       false},
      {"ascending creation",
       false,
       [](PLHaveDoneListRequestModel& c) { c.sortOrder = "acs"; },
       {true, false, false},
       false},
      {"a status",
       true,
       [](PLHaveDoneListRequestModel& c) { c.orderStatusCodeStr = "RZ40"; },
       {false, false, true},
       false},
      {"reactivated on the to-do page",
       false,
       [](PLHaveDoneListRequestModel& c) { c.isActivate = "1"; },
       {false, false, false},
       true},
      {"reactivated on the done page",
       true,
       [](PLHaveDoneListRequestModel& c) { c.isActivate = "1"; },
       {false, false, false},
       false},
      {"a closing range on the done page",
       true,
       [](PLHaveDoneListRequestModel& c) { c.closedStartTime = "1700000000000"; },
       {false, false, false},
       true},
      {"building 0 is none",
       false,
       [](PLHaveDoneListRequestModel& c) { c.buildingIds = "0"; },
       {false, false, false},
       false},
      {"a stage",
       true,
       [](PLHaveDoneListRequestModel& c) { c.stageId = 3; },
       {false, false, false},
       true},
  };
  ListScreen s;
  s.open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto conditions =
        c.done ? s.screen->haveDoneFilterConditions() : s.screen->todoFilterConditions();
    // A copy, not another pointer: one screen serves all cases, and each has to hand the
    // conditions back as it found them, or its colours would show in the next case.
    const PLHaveDoneListRequestModel saved = *conditions;
    c.set(*conditions);
    // Turning to the other page recolours its bar, so the tap does it when the case's page isn't
    // shown. "a status" is the first to turn to the done page, and the case after it turns back.
    // On the page already shown the recolouring is called by hand.
    if (c.done != !s.screen->isTodo()) {
      s.h.tap(c.done ? &s.screen->navView()->haveDone() : &s.screen->navView()->todo());
    } else {
      s.screen->setSegTraingleAndColor();
    }
    auto bar = c.done ? s.screen->scrollView()->havedoSegmentView()
                      : s.screen->scrollView()->todoSegmentView();
    auto valued = bar->valuedArray();
    // The bar may hold fewer than three flags. Growing the copy adds false, so an empty array
    // compares as {false, false, false}.
    valued.resize(3);
    EXPECT_EQ(valued, c.valued);
    EXPECT_EQ(bar->itemsArr().back()->isSelected(), c.more);
    *conditions = saved;
  }
}

TEST(PLMissionViewController, AChangedMissionReloadsAtTheNextAppearanceAndAPushAtOnce) {
  ListScreen s;
  s.open();
  // The notification just marks the list as out of date. The request waits until the screen is
  // seen again, so several changes made elsewhere cost one reload.
  os::NotificationCenter::defaultCenter().post(kPLMissionSomethingChangedNotification);
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kToDo).size(), 1u) << "nothing now";
  auto other = std::make_shared<ui::ViewController>();
  // Covering the list and uncovering it again is what produces the next appearance.
  s.nav->pushViewController(other, false);
  s.h.pump();
  s.nav->popViewController(false);
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kToDo).size(), 2u);
  EXPECT_TRUE(asks(*s.h.backend.lastRequest(kToDo), 1));
  // The mark has to be taken off by the reload, or each later appearance would load again.
  EXPECT_FALSE(s.screen->infoChanged());

  os::NotificationCenter::defaultCenter().post(kPLPushInfoForegroundNotification);
  s.settle();
  // A push doesn't wait for an appearance, as the list is already in view. Just the page shown is
  // reloaded: the done page stays at the one request from opening.
  EXPECT_EQ(s.h.backend.requests(kToDo).size(), 3u);
  EXPECT_EQ(s.h.backend.requests(kDone).size(), 1u);
}

TEST(PLMissionViewController, ARowOpensTheDetailAndTheSearchButtonTheSearch) {
  ListScreen s;
  s.open();
  // Section 0, row 1 is the second row, and the replies number from 1, hence T2 below.
  s.h.tapRow(&s.todo(), {0, 1});
  s.h.advance(0.5);
  auto* detail = s.h.visibleControllerAs<PLMissionDetailViewController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->taskID(), "T2");
  s.nav->popViewController(false);
  s.settle();
  s.h.tap(&s.screen->navView()->searchButton());
  s.h.advance(0.5);
  auto* search = s.h.visibleControllerAs<PLMissionSearchingListViewController>();
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->hidesBottomBarWhenPushed());
}

// Two requests for the same page are under way and the older is answered last. Its four rows must
// neither replace nor join the two that match the confirmed filter.
TEST(PLMissionViewController, AFilterConfirmedWhileTheOldPageIsUnansweredShowsOnlyTheNewRows) {
  ListScreen s;
  s.open();
  FakeBackend::Reply late;
  late.body = page("OLD", 1, 4, 4);
  // Holds back the next to-do request alone, which is the pull's. The one the filter sends later
  // gets the ordinary reply set below.
  const auto held = s.h.backend.holdOnce(kToDo, late);
  s.h.pullToRefresh(&s.todo());
  // The pull's page must be the one held: it reaches the server before the filter's leaves.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  s.h.backend.reply(kToDo, page("NEW", 1, 2, 2));
  // The choice is written to the conditions before the panel opens, so confirming is all that is
  // left to do.
  s.screen->todoFilterConditions()->orderTypeCodeStr = "RL12";
  s.screen->haveTapMissionSiftViewWithChooseTag(302, ui::Rect(0, 100, 375, 48));
  ASSERT_NE(s.screen->filterView(), nullptr);
  auto* confirm = s.screen->filterView()->confirmButton();
  ASSERT_NE(confirm, nullptr);
  s.h.tap(confirm);
  // The third request is the filter's, after the opening's and the pull's. Releasing the old
  // answer before it was sent would test an ordinary refresh and not the overlap.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kToDo).size() == 3; }, 10));
  s.h.backend.release(held);
  s.settle();
  // Two rows, not the four of the old page and not six of both.
  ASSERT_EQ(s.todo().dataArray().size(), 2u);
  EXPECT_EQ(s.todo().dataArray()[0]->orderId, "NEW1");
  EXPECT_EQ(s.screen->filterView(), nullptr);
  // The last request carried the chosen type, so the rows shown are the filter's answer and not
  // another plain reload.
  EXPECT_EQ(s.h.backend.lastRequest(kToDo)->json().value("orderTypeCodeStr", ""), "RL12");
}

}  // namespace
