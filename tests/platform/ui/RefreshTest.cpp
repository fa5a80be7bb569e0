/*
 * Drives pull-to-refresh headers and load-more footers on a table view with simulated touches. The
 * callbacks only raise a counter on the screen, so a refresh stays in progress until the test ends
 * it, and its state, title and insets can be read meanwhile. Changes are followed by a pump or an
 * advance of the clock before frames and offsets are compared. The expected numbers come from a
 * 375 x 812 window with insets of 44 at the top and 34 at the bottom, and from rows 44 high.
 */
#include <gtest/gtest.h>

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;
using ui::RefreshState;

// A list of `count` rows with a pull-to-refresh header and a load-more footer that count their
// refreshes; the screen ends them by hand, as a request's answer would.
struct FeedScreen : ui::ViewController, ui::TableViewDataSource {
  int64_t count = 30;
  int refreshes = 0;
  int loads = 0;
  std::shared_ptr<ui::TableView> table;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(view()->bounds());
    table->registerClass<ui::TableViewCell>("cell");
    table->setDataSource(self<FeedScreen>());
    view()->addSubview(table);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return count; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const ui::IndexPath& p) override {
    return tv.dequeueReusableCellWithIdentifier("cell", p);
  }
};

struct FeedScene {
  explicit FeedScene(int64_t rows = 30) {
    // The count goes in before setRoot: once that returns, viewDidLoad has made the table, which
    // may already have asked for its rows.
    screen->count = rows;
    h.setRoot(screen);
  }
  void addHeader() {
    // The callback holds a plain pointer to the scene, so the header must not fire after the scene
    // is gone.
    auto header = ui::RefreshComponent::make<ui::RefreshGifHeader>([this] { ++screen->refreshes; });
    screen->table->setMj_header(header);
    h.pump();
  }
  ScreenHarness h;
  std::shared_ptr<FeedScreen> screen = std::make_shared<FeedScreen>();
  // Valid only once the screen's view has loaded, since viewDidLoad creates the table.
  ui::TableView& table() { return *screen->table; }
};

TEST(Refresh, PullingTheHeaderPastItsHeightRefreshesUntilEnded) {
  FeedScene s;
  s.addHeader();
  // The cast is unchecked; it holds because addHeader installed a RefreshGifHeader.
  auto* header = static_cast<ui::RefreshGifHeader*>(s.table().mj_header());
  header->setImages({ui::Image::filled(ui::Color::black(), {10, 10}),
                     ui::Image::filled(ui::Color::black(), {10, 10})},
                    RefreshState::Refreshing);
  double top = s.table().contentOffset().y;  // under the status bar
  EXPECT_EQ(top, -44);
  // In content coordinates the header ends exactly where row 0 begins: from -54, 54 high, to 0.
  EXPECT_EQ(header->frame(), Rect(0, -54, 375, 54));
  EXPECT_EQ(header->stateLabel().text(), "下拉刷新");

  // Not far enough: nothing happens.
  s.h.dragScrollView(s.screen->table.get(), {0, 40});
  // A pull of 40 is less than the header's height of 54.
  EXPECT_EQ(header->state(), RefreshState::Idle);
  EXPECT_EQ(s.screen->refreshes, 0);

  s.h.pullToRefresh(s.screen->table.get());
  EXPECT_EQ(s.screen->refreshes, 1);
  EXPECT_EQ(header->state(), RefreshState::Refreshing);
  EXPECT_EQ(header->stateLabel().text(), "正在刷新...");
  EXPECT_TRUE(header->gifView().isAnimating());
  // While refreshing, the header's height joins the top inset, 44 + 54 = 98, and the content rests
  // at -98, which keeps the header in view.
  EXPECT_EQ(s.table().adjustedContentInset().top, 44 + 54);
  EXPECT_EQ(s.table().contentOffset().y, -44 - 54);

  // Ending gives the 54 points back and does not run the callback, so the count stays at 1.
  header->endRefreshing();
  s.h.pump();
  EXPECT_EQ(header->state(), RefreshState::Idle);
  EXPECT_FALSE(header->gifView().isAnimating());
  EXPECT_EQ(s.table().adjustedContentInset().top, 44);
  EXPECT_EQ(s.table().contentOffset().y, -44);
  EXPECT_EQ(s.screen->refreshes, 1);
}

TEST(Refresh, HeadersShowTheirTitlePerState) {
  FeedScene s;
  s.addHeader();
  auto* header = static_cast<ui::RefreshGifHeader*>(s.table().mj_header());
  header->setTitle("努力加载中...", RefreshState::Pulling);
  // With the time label hidden, the state label takes up the whole header, as its frame shows
  // below.
  header->lastUpdatedTimeLabel().setHidden(true);
  ui::Point from = s.table().convertPointTo({187, 300}, nullptr);
  // The last argument leaves the finger down after 80 points, so the Pulling state can be read
  // before release decides the outcome.
  auto touch = s.h.drag(from, from + ui::Point{0, 80}, 0.3, 10, false);
  EXPECT_EQ(header->state(), RefreshState::Pulling);
  EXPECT_EQ(header->stateLabel().text(), "努力加载中...");
  EXPECT_EQ(header->stateLabel().frame(), header->bounds());
  // Pushed back above the threshold before letting go: no refresh.
  s.h.window->touchMove(touch, from + ui::Point{0, 20});
  s.h.release(touch);
  s.h.advance(1);
  EXPECT_EQ(header->state(), RefreshState::Idle);
  EXPECT_EQ(s.screen->refreshes, 0);
}

TEST(Refresh, BeginningBeforeTheListIsShownWaitsForIt) {
  ScreenHarness h;
  auto screen = std::make_shared<FeedScreen>();
  // Creates the table without putting it on a screen, so the header can be attached and started
  // early.
  screen->loadViewIfNeeded();
  auto header = ui::RefreshComponent::make<ui::RefreshStateHeader>([&] { ++screen->refreshes; });
  screen->table->setMj_header(header);
  header->beginRefreshing();
  // The request is held as WillRefresh, which already counts as refreshing although the callback
  // has not run.
  EXPECT_EQ(header->state(), RefreshState::WillRefresh);
  EXPECT_TRUE(header->isRefreshing());
  h.setRoot(screen);
  // Once the list is shown, the held request turns into a real refresh within this time, and the
  // callback runs once.
  h.advance(ui::RefreshComponent::kFastAnimationDuration);
  EXPECT_EQ(header->state(), RefreshState::Refreshing);
  EXPECT_EQ(screen->refreshes, 1);
}

TEST(Refresh, AnAutomaticFooterLoadsAtTheEndUntilThereIsNoMore) {
  FeedScene s;
  auto footer = ui::RefreshComponent::make<ui::RefreshAutoStateFooter>([&] { ++s.screen->loads; });
  s.table().setMj_footer(footer);
  s.h.pump();
  // The footer follows the last row: 30 rows of 44 put it at 1320. Its own 44 joins the bottom
  // inset of 34.
  EXPECT_EQ(footer->frame(), Rect(0, 30 * 44, 375, 44));
  EXPECT_EQ(s.table().adjustedContentInset().bottom, 34 + 44);

  s.h.loadMore(s.screen->table.get());
  EXPECT_EQ(s.screen->loads, 1);
  EXPECT_EQ(footer->stateLabel().text(), "正在加载...");
  // The page came: more rows, the footer moves below them.
  s.screen->count = 50;
  // The table must learn of the 50 rows before the footer can move to 50 * 44 = 2200.
  s.table().reloadData();
  footer->endRefreshing();
  s.h.pump();
  EXPECT_EQ(footer->frame().minY(), 50 * 44);
  s.h.loadMore(s.screen->table.get());
  EXPECT_EQ(s.screen->loads, 2);

  footer->endRefreshingWithNoMoreData();
  EXPECT_EQ(footer->stateLabel().text(), "没有更多数据了");
  // Moves away from the end and back again; with no more data, arriving there loads nothing.
  s.h.dragScrollView(s.screen->table.get(), {0, 200});
  s.h.dragScrollView(s.screen->table.get(), {0, -400});
  EXPECT_EQ(s.screen->loads, 2);
  footer->resetNoMoreData();
  // Leaves the end first, so that loadMore reaches it anew after the reset.
  s.h.dragScrollView(s.screen->table.get(), {0, 200});
  s.h.loadMore(s.screen->table.get());
  EXPECT_EQ(s.screen->loads, 3);
}

TEST(Refresh, ABackFooterLoadsWhenPulledPastTheEnd) {
  FeedScene s(5);  // shorter than the screen
  auto footer = ui::RefreshComponent::make<ui::RefreshBackStateFooter>([&] { ++s.screen->loads; });
  footer->stateLabel().setHidden(true);
  s.table().setMj_footer(footer);
  s.h.pump();
  // Below the visible part of the list, not in the inset.
  EXPECT_EQ(footer->frame().minY(), 812 - 44 - 34);
  EXPECT_EQ(s.table().adjustedContentInset().bottom, 34);
  // Pulling up by 30 is not far enough to load.
  s.h.dragScrollView(s.screen->table.get(), {0, -30});
  EXPECT_EQ(s.screen->loads, 0);
  s.h.loadMore(s.screen->table.get());
  EXPECT_EQ(s.screen->loads, 1);
  footer->endRefreshing();
  s.h.pump();
  EXPECT_EQ(s.table().adjustedContentInset().bottom, 34);
  EXPECT_EQ(s.table().contentOffset().y, -44);
}

}  // namespace
