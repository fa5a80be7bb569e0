/*
 * Drags a list far enough to pull its refresh header, then steps the clock and checks title, still
 * frame, animation and refresh count in each state. FeedScene roots a Feed controller in a
 * harness; the feed builds its table and header in viewDidLoad, and the header's callback only
 * counts. No refresh ends by itself here, so a test has to call endRefreshing() before it can
 * expect Idle.
 */
#include "ui/widgets/PLRefreshHeader.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/ui/TableView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using ui::RefreshState;

// A list whose header counts its refreshes; the test ends them, as a request's answer would.
struct Feed : ui::ViewController, ui::TableViewDataSource {
  int refreshes = 0;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<PLRefreshHeader> header;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(view()->bounds());
    table->registerClass<ui::TableViewCell>("cell");
    table->setDataSource(self<Feed>());
    view()->addSubview(table);
    header = ui::RefreshComponent::make<PLRefreshHeader>([this] { ++refreshes; });
    table->setMj_header(header);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 30; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const ui::IndexPath& p) override {
    return tv.dequeueReusableCellWithIdentifier("cell", p);
  }
};

// The constructor body runs after all members are initialised, so feed exists when setRoot takes
// it although it is declared after h. header() dereferences a pointer that viewDidLoad fills, so
// it may be called only once the view has loaded.
struct FeedScene {
  FeedScene() { h.setRoot(feed); }
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<Feed> feed = std::make_shared<Feed>();
  PLRefreshHeader& header() { return *feed->header; }
  ui::ImageView& frames() { return header().gifView(); }
};

TEST(PLRefreshHeader, IdleShowsTheGreyTitleBesideTheFirstStillFrame) {
  FeedScene s;
  auto& header = s.header();
  ASSERT_EQ(header.imageArray().size(), 40u);
  EXPECT_EQ(header.imageArray().front()->name(), "refresh_1");
  EXPECT_EQ(header.imageArray().back()->name(), "refresh_40");
  EXPECT_EQ(header.stateLabel().text(), "努力加载中...");
  EXPECT_EQ(header.stateLabel().textColor(), PLColorFromHex("#999999"));
  EXPECT_TRUE(header.lastUpdatedTimeLabel().isHidden());
  EXPECT_DOUBLE_EQ(header.labelLeftInset(), 10);
  EXPECT_FALSE(s.frames().isAnimating());
  EXPECT_EQ(s.frames().image()->name(), "refresh_1");
}

TEST(PLRefreshHeader, PlaysFortyFramesInTwoSecondsWhilePulledOrRefreshingAndStopsWhenIdle) {
  FeedScene s;
  // Pulled past the header's height with the finger still down.
  auto finger = s.h.drag({187, 300}, {187, 480}, 0.3, 10, false);
  ASSERT_EQ(s.header().state(), RefreshState::Pulling);
  EXPECT_EQ(s.header().stateLabel().text(), "努力加载中...");
  ASSERT_TRUE(s.frames().isAnimating());
  EXPECT_EQ(s.frames().animationImages().size(), 40u);
  EXPECT_DOUBLE_EQ(s.frames().animationDuration(), 2.0);

  s.h.release(finger);
  s.h.advance(ui::RefreshComponent::kFastAnimationDuration);
  ASSERT_EQ(s.header().state(), RefreshState::Refreshing);
  EXPECT_EQ(s.feed->refreshes, 1);
  EXPECT_EQ(s.header().stateLabel().text(), "努力加载中...");
  ASSERT_TRUE(s.frames().isAnimating());
  // One frame every 0.05 s, round and round.
  size_t start = *s.frames().animationFrameIndex();
  // The start index is read, not assumed, because the animation is already running. 2.0 s over 40
  // frames is 0.05 s each, and from index 39 one step wraps to (39 + 1) % 40 = 0.
  s.h.advance(0.05);
  EXPECT_EQ(*s.frames().animationFrameIndex(), (start + 1) % 40);
  // Another 2.0 s is one whole round, so the index has to come back to the same value.
  s.h.advance(2.0);
  EXPECT_EQ(*s.frames().animationFrameIndex(), (start + 1) % 40);
  // Image names count from 1 and indexes from 0: index 39 shows refresh_40.
  EXPECT_EQ(s.frames().displayedImage()->name(), "refresh_" + std::to_string((start + 1) % 40 + 1));

  s.header().endRefreshing();
  s.h.advance(0.5);
  EXPECT_EQ(s.header().state(), RefreshState::Idle);
  EXPECT_FALSE(s.frames().isAnimating());
}

}  // namespace
