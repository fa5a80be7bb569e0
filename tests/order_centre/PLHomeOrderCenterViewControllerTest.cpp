// The order centre as a person uses it: the title menu and the two pages that follow each other,
// the ranking's drop-down that a title tap or covering the screen removes, the spreadsheet button
// and the back button that stops the pool's countdown.
#include "order_centre/PLHomeOrderCenterViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "order_centre/PLHomeOrderCollectViewController.h"
#include "platform/os/Timer.h"
#include "platform/ui/NavigationItem.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

// CentreScene queues answers for the pool, the projects and the ranking, pushes the order centre
// and lets half a second pass. The pool and the ranking lie side by side in one paged scroll view,
// and the title menu's selection and underline are checked against its offset. The projects answer
// can be held back, which lets a test leave for the statistics before the ranking knows its
// projects. Controllers, lists and timers are taken as shared pointers, so they can still be
// examined after the screen has let go of them.
constexpr const char* kPool = "app/task/getScrambleList";
constexpr const char* kProjects = "app/scramble/queryEngineerProjectId";
constexpr const char* kRanking = "app/scramble/accumulativeRankingSnatchOrders";
constexpr const char* kTwoProjects =
    R"({"success":1,"result":[{"productName":"示例花园","productId":8101},)"
    R"({"productName":"示例公馆","productId":8102}]})";

FakeBackend::Reply projectsReply() {
  FakeBackend::Reply r;
  r.body = kTwoProjects;
  return r;
}

struct CentreScene : MissionScreenScene {
  // With projectsLoad false the projects request stays open, so settling is left out and the
  // caller has to release `held` later.
  void open(bool projectsLoad = true) {
    h.backend.reply(
        kPool, R"({"success":1,"result":{"resultList":[)"
               R"({"orderId":1,"orderTitle":"工单1","singleTime":60000,"orderRemainTime":600}]}})");
    if (projectsLoad)
      h.backend.reply(kProjects, kTwoProjects);
    else
      held = h.backend.holdOnce(kProjects, projectsReply());
    h.backend.reply(kRanking, R"({"success":1,"result":[]})");
    push(centre);
    if (projectsLoad) settle();
    h.advance(0.5);
  }
  PLMenuView& menu() { return *centre->navigationBarTopView(); }
  ui::ScrollView& pager() { return *centre->bgScrollView(); }
  std::vector<bool> selected() {
    std::vector<bool> out;
    for (const auto& b : menu().buttons()) out.push_back(b->isSelected());
    return out;
  }
  // Pumps first, so that the underline has caught up with the latest scroll offset. The result can
  // be compared with itemX, as both are in the menu's coordinates.
  double underlineX() {
    h.pump();
    return menu().line()->center().x;
  }
  double itemX(size_t i) { return menu().buttons().at(i)->frame().midX(); }
  // Opens the ranking's project drop-down from its strip.
  std::shared_ptr<PLHomeScambleRankListSiftView> openRankingDropDown() {
    // The ranking must be on screen before its strip can be tapped, hence the title tap and the
    // second for the paging to end. The strip's item 1 is the one that opens the projects.
    h.tap(menu().buttons().at(1).get());
    h.advance(1.0);
    h.tapItem(&centre->scrambleListVC()->siftNavBar().siftCollectionView(),
              ui::IndexPath::forItem(1, 0));
    h.pump();
    return centre->scrambleListVC()->siftView();
  }

  std::shared_ptr<PLHomeOrderCenterViewController> centre =
      std::make_shared<PLHomeOrderCenterViewController>();
  std::uint64_t held = 0;
};

TEST(PLHomeOrderCenter, TheMenuAndTheTwoPagesFollowEachOther) {
  CentreScene s;
  s.open();
  const double w = PLScreenWidth();
  EXPECT_EQ(s.menu().frame().size, (ui::Size{153, 44}));
  EXPECT_NE(s.h.button("抢单池"), nullptr);
  EXPECT_NE(s.h.button("抢单榜"), nullptr);
  EXPECT_EQ(s.pager().contentSize().width, 2 * w);
  EXPECT_EQ(s.centre->scambleCenterVC()->view()->frame().width(), w);
  EXPECT_EQ(s.centre->scrambleListVC()->view()->frame().x(), w);
  EXPECT_EQ(s.selected(), (std::vector<bool>{true, false}));

  s.h.tap(s.menu().buttons().at(1).get());
  // The selection changes with the tap itself, before the pages have moved; the underline is
  // checked after the scroll has ended.
  EXPECT_EQ(s.selected(), (std::vector<bool>{false, true}));
  s.h.advance(1.0);
  EXPECT_EQ(s.pager().contentOffset(), (ui::Point{w, 0}));
  EXPECT_NEAR(s.underlineX(), s.itemX(1), 1e-6);

  // A swipe half way moves the underline half way; resting on the pool selects its title.
  s.pager().setContentOffset({w / 2, 0});
  EXPECT_GT(s.underlineX(), s.itemX(0));
  EXPECT_LT(s.underlineX(), s.itemX(1));
  // The pages stand half way, and a pull of 0.6 widths to the right takes the offset below zero,
  // so they come to rest on the pool.
  s.h.dragScrollView(&s.pager(), {w * 0.6, 0}, true);
  s.h.advance(2.0);
  EXPECT_EQ(s.pager().contentOffset().x, 0);
  EXPECT_EQ(s.selected(), (std::vector<bool>{true, false}));
  // From the pool, 0.6 of a width is more than half a page, enough for the paging to move on to
  // the ranking.
  s.h.dragScrollView(&s.pager(), {-w * 0.6, 0}, true);
  s.h.advance(2.0);
  EXPECT_EQ(s.pager().contentOffset().x, w);
  EXPECT_EQ(s.selected(), (std::vector<bool>{false, true}));
}

TEST(PLHomeOrderCenter, ATitleTapRemovesTheRankingsOpenDropDown) {
  // Title 1 is the page already showing. Its tap moves no page, yet the list still has to go.
  for (size_t title : {0u, 1u}) {
    SCOPED_TRACE(title);
    CentreScene s;
    s.open();
    auto list = s.openRankingDropDown();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(s.h.isVisible(list.get()));
    s.h.tap(s.menu().buttons().at(title).get());
    s.h.advance(1.0);
    EXPECT_EQ(list->superview(), nullptr);
    EXPECT_EQ(s.centre->scrambleListVC()->siftView(), nullptr);
  }
}

TEST(PLHomeOrderCenter, TheStatisticsGetTheRankingsProjectsAndCoverTheDropDown) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "projects loaded" : "projects not yet loaded");
    CentreScene s;
    s.open(loaded);
    std::shared_ptr<PLHomeScambleRankListSiftView> list;
    if (loaded) {
      list = s.openRankingDropDown();
      ASSERT_NE(list, nullptr);
    }
    // Queued before the tap, because the statistics ask for their figures as soon as they open
    // with projects.
    s.h.backend.reply("app/scramble/queryScrambleSummaryList", R"({"success":1,"result":[]})");
    s.h.tap(s.centre->navigationItem().rightBarButtonItem()->view());
    s.h.advance(1.0);
    auto* statistics = s.h.visibleControllerAs<PLHomeOrderCollectViewController>();
    ASSERT_NE(statistics, nullptr);
    // The statistics get the projects known at the moment of the tap, so none while the ranking's
    // request is still open.
    EXPECT_EQ(statistics->projectArray().size(), loaded ? 2u : 0u);
    if (loaded) {
      EXPECT_EQ(list->superview(), nullptr);
      // Covering takes the list off the window but the ranking keeps its reference, unlike a title
      // tap, after which siftView is null.
      EXPECT_EQ(s.centre->scrambleListVC()->siftView(), list);
    } else {
      s.h.backend.release(s.held);
    }
    s.settle();
  }
}

TEST(PLHomeOrderCenter, OnlyTheBackButtonStopsThePoolsCountdown) {
  CentreScene s;
  s.open();
  // Holding the timer itself makes it possible to see that it was invalidated, even after the
  // screen has been popped.
  const auto countdown = s.centre->scambleCenterVC()->disSourcesTime();
  ASSERT_NE(countdown, nullptr);
  ASSERT_TRUE(countdown->isValid());
  s.h.tap(s.centre->navigationItem().leftBarButtonItem()->view());
  s.h.advance(1.0);
  EXPECT_FALSE(countdown->isValid());
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}

}  // namespace
