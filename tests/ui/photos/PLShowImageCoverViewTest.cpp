/*
 * Opens the image preview in a simulated window and checks paging, zoom, fitting, saving and
 * closing. Each test builds a PreviewScene, whose open() shows the preview and lets virtual time
 * pass, then drives it with swipes, pinches and taps through the harness h. Results are read from
 * view geometry, the toast and the simulated photo library. Expected numbers assume a 375 by 812
 * screen, so one page of the pager is 375 wide.
 */
#include "ui/photos/PLShowImageCoverView.h"

#include <gtest/gtest.h>

#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// A single flat color lets one pixel tell which image was saved, while the size sets the
// proportions for the fitting test.
std::shared_ptr<ui::Image> picture(ui::Color color, double width, double height) {
  return ui::Image::filled(color, {width, height});
}

struct PreviewScene : WidgetScene {
  std::shared_ptr<PLShowImageCoverView> open(int64_t index,
                                             std::vector<std::shared_ptr<ui::Image>> images) {
    auto preview = PLShowImageCoverView::initWithCurrentIndex(index, std::move(images));
    preview->showImageViewOut();
    // Time moves only when the harness advances it, so the opening must be given its half second
    // before a test looks at the preview.
    h.advance(0.5);
    return preview;
  }
  // The cast cuts off fractions: offset 750 gives page 2, but 700 in mid-swipe gives 1, so call it
  // once the pager rests.
  int64_t shownPage(const PLShowImageCoverView& preview) {
    return static_cast<int64_t>(preview.bigScrollView().contentOffset().x / 375);
  }
  // A swipe of most of a page (right: back to the previous image).
  void swipe(PLShowImageCoverView& preview, bool back) {
    // The drag covers 250 of 375 points, two thirds of a page; the half second after it lets the
    // pager settle on the neighbour.
    h.dragScrollView(&preview.bigScrollView(), {back ? 250.0 : -250.0, 0});
    h.advance(0.5);
  }
};

TEST(PLShowImageCoverView, OpensAtTheGivenImageAndSwipingBackShowsThePreviousAtZoomOne) {
  PreviewScene s;
  auto preview = s.open(
      2, {picture(ui::Color::redColor(), 100, 100), picture(ui::Color::greenColor(), 100, 100),
          picture(ui::Color::blueColor(), 100, 100)});
  EXPECT_EQ(preview->window(), s.h.window.get());
  EXPECT_EQ(preview->frame(), ui::Rect(0, 0, 375, 812));
  EXPECT_DOUBLE_EQ(preview->bgView().alpha(), 0.9);
  EXPECT_EQ(preview->bigScrollView().contentSize(), (ui::Size{375 * 3, 812}));
  EXPECT_EQ(s.shownPage(*preview), 2);
  EXPECT_TRUE(s.h.isVisible(preview->imageView(2)));
  // Tags count from one, so index 2 carries tag 3.
  EXPECT_EQ(preview->imageView(2)->tag(), 3);

  // Zoomed out, the third image stays in the middle of its page.
  s.h.pinch(preview->page(2), 0.5);
  // Without recentring, an image at half size would move off the page's middle at (187.5, 406).
  EXPECT_DOUBLE_EQ(preview->page(2)->zoomScale(), 0.5);
  EXPECT_EQ(preview->imageView(2)->center(), (ui::Point{375.0 / 2, 812.0 / 2}));
  // Back to the second, at zoom 1; once the pager rests the third is at zoom 1 again too.
  s.swipe(*preview, true);
  EXPECT_EQ(s.shownPage(*preview), 1);
  EXPECT_DOUBLE_EQ(preview->page(1)->zoomScale(), 1.0);
  EXPECT_DOUBLE_EQ(preview->page(2)->zoomScale(), 1.0);
  s.swipe(*preview, false);
  EXPECT_EQ(s.shownPage(*preview), 2);
  EXPECT_DOUBLE_EQ(preview->page(2)->zoomScale(), 1.0);
}

TEST(PLShowImageCoverView, ImagesFitTheScreenKeepingTheirProportions) {
  struct Case {
    const char* name;
    double width, height;
    ui::Rect frame;
  };
  // The smaller of the two scales wins. For 100 by 1000 that is 812 / 1000 = 0.812, giving a width
  // of 81.2; for 3000 by 1000 it is 375 / 3000 = 0.125, giving a height of 125.
  const Case cases[] = {
      {"a tall receipt fills the height", 100, 1000, ui::Rect((375 - 81.2) / 2, 0, 81.2, 812)},
      {"a wide panorama sits in the vertical middle", 3000, 1000,
       ui::Rect(0, (812.0 - 125) / 2, 375, 125)},
      {"the screen's own proportions cover it", 750, 1624, ui::Rect(0, 0, 375, 812)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewScene s;
    auto preview = s.open(0, {picture(ui::Color::redColor(), c.width, c.height)});
    const ui::Rect frame = preview->imageView(0)->frame();
    EXPECT_NEAR(frame.minX(), c.frame.minX(), 1e-9);
    EXPECT_NEAR(frame.minY(), c.frame.minY(), 1e-9);
    EXPECT_NEAR(frame.width(), c.frame.width(), 1e-9);
    EXPECT_NEAR(frame.height(), c.frame.height(), 1e-9);
  }
}

TEST(PLShowImageCoverView, SavingAfterASwipeSavesTheImageOnScreen) {
  PreviewScene s;
  auto preview =
      s.open(0, {picture(ui::Color::redColor(), 40, 40), picture(ui::Color::blueColor(), 40, 40)});
  s.swipe(*preview, false);
  ASSERT_EQ(s.shownPage(*preview), 1);
  s.h.tap(&preview->saveButton());
  // The save finishes through the main queue, so the test runs that queue until the toast shows
  // instead of just advancing the harness.
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return s.h.toastVisible(); }, 10));
  EXPECT_EQ(s.h.toast(), "操作成功");
  auto albums = os::PhotoLibrary::albums();
  ASSERT_EQ(albums.size(), 1u);
  EXPECT_EQ(albums[0].name, "现场助手");
  ASSERT_EQ(albums[0].assetURLs.size(), 1u);
  auto assets = os::PhotoLibrary::assets();
  ASSERT_EQ(assets.size(), 1u);
  auto saved = ui::Image::fromData(assets[0].data);
  ASSERT_NE(saved, nullptr);
  // Blue is the second image; red here would mean the save used the index the preview was opened
  // with.
  EXPECT_EQ(saved->pixelAt(5, 5), ui::Color::blueColor());
}

TEST(PLShowImageCoverView, AFailedSaveShowsNothingAndThePreviewStays) {
  PreviewScene s;
  auto preview = s.open(0, {picture(ui::Color::redColor(), 40, 40)});
  // Must be armed before the tap, as it makes the next write fail.
  os::PhotoLibrary::failNext("writeImage", 1);
  s.h.tap(&preview->saveButton());
  s.h.advance(1);
  EXPECT_FALSE(s.h.toastVisible());
  EXPECT_TRUE(os::PhotoLibrary::assets().empty());
  EXPECT_TRUE(s.h.isVisible(preview.get()));
}

TEST(PLShowImageCoverView, ATapFadesThePreviewOutAndTakesItOffTheWindow) {
  PreviewScene s;
  auto preview = s.open(0, {picture(ui::Color::redColor(), 40, 40)});
  s.h.tap(preview->imageView(0));
  // The alpha reads 0 as soon as the fade starts, so it can't tell whether the preview has gone;
  // the superview does.
  EXPECT_DOUBLE_EQ(preview->bgView().alpha(), 0);
  EXPECT_NE(preview->superview(), nullptr) << "it leaves once the fade has ended";
  s.h.advance(0.25);
  EXPECT_EQ(preview->superview(), nullptr);
}

}  // namespace
