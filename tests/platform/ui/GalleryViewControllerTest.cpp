// The full-screen gallery as a person uses it: it opens at the asked page, pictures arrive when
// their blocks deliver, sideways drags page and report each landing, a vertical swipe closes it,
// videos play, and the settings add or leave out the close, delete and thumbnails buttons and
// place the owner's header and footer.
#include "platform/ui/GalleryViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/MainQueue.h"
#include "platform/ui/Label.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// Items "0" … "n-1": pictures unless listed as videos; a picture block keeps its completion so
// that the test decides when it delivers.
struct Items final : ui::GalleryItemsDataSource, ui::GalleryItemsDelegate {
  // The item count and the video addresses are both read from this list, so erasing a name is all
  // it takes to remove an item.
  std::vector<std::string> names;
  // May be shorter than `names`: an index past its end counts as a picture, so tests without
  // videos leave it empty.
  std::vector<bool> videos;
  // Kept in the order the fetch blocks run, not by item index; `pending[0]` belongs to item 0 only
  // when that item was fetched first.
  std::vector<ui::GalleryImageCompletion> pending;
  std::vector<std::int64_t> asked;
  std::vector<std::int64_t> removed;

  std::int64_t galleryItemCount(ui::GalleryViewController&) override {
    return static_cast<std::int64_t>(names.size());
  }
  // Records every request, so a test can see which pages were made. The fetch block captures
  // `this`, so the items must still exist when it runs; the scene keeps them alive through a
  // shared pointer.
  ui::GalleryItem galleryItem(ui::GalleryViewController&, std::int64_t index) override {
    asked.push_back(index);
    auto fetch = [this](ui::GalleryImageCompletion done) { pending.push_back(std::move(done)); };
    if (videos.size() > static_cast<std::size_t>(index) && videos[static_cast<std::size_t>(index)])
      return ui::GalleryItem::video(fetch,
                                    "file:///movies/" + names[static_cast<std::size_t>(index)]);
    return ui::GalleryItem::image(fetch);
  }
  // The index must be below the current count. Later items move down by one: after removing 1 from
  // "0", "1", "2", index 1 is "2".
  void galleryRemoveItem(ui::GalleryViewController&, std::int64_t index) override {
    removed.push_back(index);
    names.erase(names.begin() + index);
  }
};

// The gallery's callbacks capture the scene's address, so a scene must stay where it was built
// while its gallery can still report. The members' initialisers run before the constructor body,
// which is why the body can already use `root` and `items`.
struct GalleryScene {
  explicit GalleryScene(int count, std::int64_t start = 0, ui::GalleryConfiguration c = {}) {
    for (int i = 0; i < count; ++i) items->names.push_back(std::to_string(i));
    h.setRoot(root);
    // The same object is passed twice, as the source of the items and as the delegate told of
    // removals.
    gallery = std::make_shared<ui::GalleryViewController>(start, items, c, items);
    gallery->landedPageAtIndex = [this](std::int64_t i) { landings.push_back(i); };
    gallery->closedCompletion = [this] { ++closedReports; };
    gallery->swipedToDismissCompletion = [this] { ++swipeReports; };
  }
  // Separate from the constructor so that a test can still set videos, a header or a footer before
  // the gallery is shown.
  void open() {
    root->present(gallery, false);
    h.pump();
  }
  bool shown() { return root->presentedViewController() == gallery; }

  ScreenHarness h;
  std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
  std::shared_ptr<Items> items = std::make_shared<Items>();
  std::shared_ptr<ui::GalleryViewController> gallery;
  std::vector<std::int64_t> landings;
  // Counted apart because a close by button and a close by swipe must each raise only their own
  // counter.
  int closedReports = 0, swipeReports = 0;
};

ui::ImagePtr picture(ui::Color colour) {
  return ui::Image::filled(colour, {20, 10}, 1);
}

TEST(GalleryViewController, OpensAtTheAskedPageAndMakesOnlyItsNeighbours) {
  GalleryScene s(8, 2);
  s.open();
  // Opening counts as a landing, so the first report is the start page and not the first drag.
  EXPECT_EQ(s.landings, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(s.gallery->currentIndex(), 2);
  EXPECT_EQ(s.gallery->pagesView()->contentOffset().x, 2 * 375.0);
  // The order of asking is left open, hence the sort; comparing the whole list also shows that no
  // page was asked for twice.
  std::sort(s.items->asked.begin(), s.items->asked.end());
  EXPECT_EQ(s.items->asked, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(s.gallery->view()->backgroundColor(), ui::Color::black());
}

TEST(GalleryViewController, APictureShowsWhenItsBlockDeliversFromAnyThread) {
  GalleryScene s(1);
  s.open();
  ASSERT_EQ(s.items->pending.size(), 1u);
  EXPECT_TRUE(s.gallery->isWaitingForImage(0));
  EXPECT_EQ(s.gallery->pageImage(0), nullptr);
  auto image = picture(ui::Color::redColor());
  // Joining first means the block has returned and its captured references are no longer in use
  // when the checks go on.
  std::thread([&] { s.items->pending[0](image); }).join();
  // The main queue has to run before the picture is expected on the page, since the delivery came
  // from another thread.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.gallery->pageImage(0) != nullptr; }));
  EXPECT_EQ(s.gallery->pageImage(0), image);
  EXPECT_FALSE(s.gallery->isWaitingForImage(0));
}

TEST(GalleryViewController, SidewaysDragsPageAndReportEachLanding) {
  GalleryScene s(3);
  s.open();
  // A page is 375 wide, so a drag of 200 passes its middle and the next page is the nearer one.
  s.h.dragScrollView(s.gallery->pagesView(), {-200, 0});
  EXPECT_EQ(s.gallery->currentIndex(), 1);
  s.h.dragScrollView(s.gallery->pagesView(), {-200, 0});
  EXPECT_EQ(s.gallery->currentIndex(), 2);
  s.h.dragScrollView(s.gallery->pagesView(), {-200, 0});  // past the last page
  EXPECT_EQ(s.gallery->currentIndex(), 2);
  EXPECT_EQ(s.landings.front(), 0);
  EXPECT_EQ(s.landings[1], 1);
  EXPECT_EQ(s.landings[2], 2);
  EXPECT_TRUE(s.shown()) << "a sideways drag never closes";
  EXPECT_EQ(s.swipeReports, 0);
}

TEST(GalleryViewController, AVerticalSwipeClosesWhenAllowed) {
  struct Case {
    ui::GallerySwipeToDismiss setting;
    bool closes;
  } cases[] = {{ui::GallerySwipeToDismiss::Vertical, true},
               {ui::GallerySwipeToDismiss::Never, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closes);
    ui::GalleryConfiguration config;
    config.swipeToDismiss = c.setting;
    GalleryScene s(2, 0, config);
    s.open();
    // 5 points across against 200 down: slightly slanted, as a real swipe is, but clearly
    // vertical.
    s.h.drag({180, 300}, {185, 500}, 0.2);
    // Time must pass before `shown()` is read, so that a closing under way can finish; the refused
    // swipe gets the same wait.
    s.h.advance(1);
    EXPECT_EQ(s.shown(), !c.closes);
    EXPECT_EQ(s.swipeReports, c.closes ? 1 : 0);
    EXPECT_EQ(s.closedReports, 0);
  }
}

TEST(GalleryViewController, ClosingFromTheProgramReportsNothing) {
  GalleryScene s(2);
  s.open();
  bool done = false;
  s.gallery->close(false, [&] { done = true; });
  s.h.advance(1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.shown());
  // Neither counter ever goes down, so a sum of zero means both are zero.
  EXPECT_EQ(s.closedReports + s.swipeReports, 0);
}

TEST(GalleryViewController, TheSettingsAddOrLeaveOutTheButtons) {
  {
    GalleryScene s(3);  // the defaults: close and thumbnails, no delete
    s.open();
    ASSERT_NE(s.gallery->closeButton(), nullptr);
    EXPECT_EQ(s.gallery->deleteButton(), nullptr);
    ASSERT_NE(s.gallery->thumbnailsButton(), nullptr);
    s.h.tap(s.gallery->thumbnailsButton());
    ASSERT_NE(s.gallery->thumbnailsView(), nullptr);
    // Choosing a thumbnail does two things: it puts the thumbnails away and lands on that page,
    // with a report as for a drag.
    s.h.tap(s.gallery->thumbnailCell(2));
    EXPECT_EQ(s.gallery->thumbnailsView(), nullptr);
    EXPECT_EQ(s.gallery->currentIndex(), 2);
    EXPECT_EQ(s.landings.back(), 2);
    s.h.tap(s.gallery->closeButton());
    s.h.advance(1);
    EXPECT_FALSE(s.shown());
    EXPECT_EQ(s.closedReports, 1);
  }
  {
    ui::GalleryConfiguration config;
    config.closeButton = false;
    config.thumbnailsButton = false;
    config.deleteButton = true;
    config.statusBarHidden = true;
    // Starting in the middle of three leaves an item on either side of the deleted one, so the
    // checks below show which page takes its place.
    GalleryScene s(3, 1, config);
    s.open();
    EXPECT_EQ(s.gallery->closeButton(), nullptr);
    EXPECT_EQ(s.gallery->thumbnailsButton(), nullptr);
    EXPECT_TRUE(s.gallery->prefersStatusBarHidden());
    ASSERT_NE(s.gallery->deleteButton(), nullptr);
    s.h.tap(s.gallery->deleteButton());
    EXPECT_EQ(s.items->removed, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(s.gallery->itemCount(), 2);
    // The index stays at 1 but now stands for the former item 2, which moved down into the gap.
    EXPECT_EQ(s.gallery->currentIndex(), 1);
    // Two items are left, so these two taps empty the gallery.
    s.h.tap(s.gallery->deleteButton());
    s.h.tap(s.gallery->deleteButton());
    s.h.advance(1);
    EXPECT_FALSE(s.shown()) << "the last item gone, the gallery closes";
  }
}

TEST(GalleryViewController, HeaderAndFooterSitWhereTheLayoutsSay) {
  ui::GalleryConfiguration config;
  config.headerLayout = {ui::GalleryHorizontalAlignment::Center, 42};
  config.footerLayout = {ui::GalleryHorizontalAlignment::Center, 35};
  GalleryScene s(2, 0, config);
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 30));
  auto footer = ui::Button::make(ui::ButtonType::Custom);
  // The footer gets no frame of its own, so the size checked below is the one the gallery gives
  // it.
  footer->setTitle(std::string("再来"));
  footer->setContentEdgeInsets({8, 16, 8, 16});
  s.gallery->setHeaderView(header);
  s.gallery->setFooterView(footer);
  s.open();
  EXPECT_EQ(header->frame(), ui::Rect(0, 42, 375, 30));
  const ui::Rect f = footer->frame();
  // The side insets alone take 16 + 16 = 32, so a greater width shows that the title was given
  // room too.
  EXPECT_GT(f.width(), 32);
  EXPECT_DOUBLE_EQ(f.midX(), 375 / 2.0);
  // The footer's 35 is measured up from the bottom of the 812-point screen, putting its lower edge
  // at 777, while the header's 42 is measured down from the top.
  EXPECT_DOUBLE_EQ(f.maxY(), 812 - 35);
  EXPECT_TRUE(s.h.isVisible(footer.get()));
  EXPECT_EQ(s.h.button("再来"), footer.get());
}

TEST(GalleryViewController, VideosPlayOnLandingWhenAutoplayIsOnElseOnTheirButton) {
  for (bool autoplay : {true, false}) {
    SCOPED_TRACE(autoplay);
    ui::GalleryConfiguration config;
    config.videoAutoPlay = autoplay;
    config.videoControlsColor = ui::Color::redColor();
    GalleryScene s(2, 0, config);
    // Must be set before `open()`, because the pages ask for their items when the gallery is
    // shown.
    s.items->videos = {false, true};
    s.open();
    EXPECT_FALSE(s.gallery->isVideoPage(0));
    // Page 1 can be examined while page 0 is showing because neighbouring pages are made in
    // advance.
    ASSERT_TRUE(s.gallery->isVideoPage(1));
    EXPECT_EQ(s.gallery->videoURL(1), "file:///movies/1");
    ASSERT_NE(s.gallery->playButton(1), nullptr);
    EXPECT_EQ(s.gallery->playButton(1)->currentTitleColor(), ui::Color::redColor());
    s.h.dragScrollView(s.gallery->pagesView(), {-200, 0});
    ASSERT_EQ(s.gallery->currentIndex(), 1);
    EXPECT_EQ(s.gallery->isPlaying(1), autoplay);
    if (!autoplay) {
      s.h.tap(s.gallery->playButton(1));
      EXPECT_TRUE(s.gallery->isPlaying(1));
    }
    // In both cases the video is playing by now, whether by itself or by the tap, so this checks a
    // real stop.
    s.h.dragScrollView(s.gallery->pagesView(), {200, 0});
    EXPECT_FALSE(s.gallery->isPlaying(1)) << "leaving the page stops it";
  }
}

}  // namespace
