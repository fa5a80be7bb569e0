/*
 * Checks the navigation bar in four ways: where a tap goes back, which background and shadow line
 * get drawn, how a title view is centred, and which setting decides the title's colour. The touch
 * and layout tests put the bar in a navigation controller on a harness screen and let the harness
 * settle before reading frames or the stack. The drawing and title colour tests use a bar on its
 * own and read pixels or its label directly.
 */
#include "platform/ui/NavigationBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Color;

// The area that goes back is wider than the visible title: it starts at the screen's edge, left of
// the margin, and takes in points near the top and bottom of the bar. The title and the far right
// must leave the stack alone.
TEST(NavigationBarTouches, TheBackControlReachesTheBarsLeadingEdge) {
  struct Case {
    ui::Point point;  // in the bar
    bool goesBack;
  };
  const Case cases[] = {
      {{0.5, 22}, true},                            // the screen's very edge
      {{ui::NavigationBar::kMargin - 1, 2}, true},  // the old dead margin, near the top
      {{ui::NavigationBar::kMargin + 10, 40}, true},
      {{187, 22}, false},  // the title
      {{370, 22}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.point));
    ScreenHarness h;
    auto first = std::make_shared<ui::ViewController>();
    first->setTitle("列表");
    auto second = std::make_shared<ui::ViewController>();
    auto nav = std::make_shared<ui::NavigationController>(first);
    h.setRoot(nav);
    nav->pushViewController(second, false);
    h.pump();
    ui::NavigationBar& bar = nav->navigationBar();
    h.tapAt(&bar, c.point);
    // Going back may be animated, so time runs on before the stack is read.
    h.advance(0.5);
    EXPECT_EQ(nav->topViewController(), c.goesBack ? first.get() : second.get());
  }
}

// The counterpart of the test above: the button's frame begins at 0 to catch touches at the edge,
// while its text is still drawn from the margin.
TEST(NavigationBarTouches, TheBackTitleStaysAtTheMargin) {
  ScreenHarness h;
  auto first = std::make_shared<ui::ViewController>();
  first->setTitle("一个很长的上一页标题");
  auto nav = std::make_shared<ui::NavigationController>(first);
  h.setRoot(nav);
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  ui::Button* back = nav->navigationBar().backButton();
  ASSERT_FALSE(back->isHidden());
  EXPECT_EQ(back->frame().minX(), 0);
  // The label's bounds are converted into the button's coordinates; as the button starts at 0 in
  // the bar, the result is also the distance from the bar's edge.
  const ui::Rect title = back->titleLabel().convertRectTo(back->titleLabel().bounds(), back);
  EXPECT_EQ(title.minX(), ui::NavigationBar::kMargin);
}

// Compares colours with a tolerance per component, since a drawn pixel need not hold the exact
// value asked for: 0.50 against 0.52 passes, 0.50 against 0.54 fails. Alpha counts too, so the
// right colour at the wrong opacity is a mismatch.
bool near(Color got, Color expected) {
  return std::abs(got.red() - expected.red()) < 0.03 &&
         std::abs(got.green() - expected.green()) < 0.03 &&
         std::abs(got.blue() - expected.blue()) < 0.03 &&
         std::abs(got.alpha() - expected.alpha()) < 0.03;
}

// The bar's picture inside a white holder, with room below it for the shadow line.
TEST(NavigationBarDrawing, BackgroundImageAndShadowLine) {
  const Color tint = Color::white(0.97);
  const Color red = Color::redColor();
  const Color blue = Color::blueColor();
  const Color white = Color::whiteColor();
  // One point wide, so the bar has to spread the image over its 100 points for the pixel at x 50
  // to show it. The height matters for shadow images, where it sets how thick the line is.
  auto image = [](Color c, double height) { return ui::Image::filled(c, {1, height}); };
  struct Case {
    std::string name;
    std::function<void(ui::NavigationBar&)> setUp;
    Color bar;    // inside the bar
    Color line;   // the first point below it
    Color below;  // three points below it
  };
  const std::vector<Case> cases = {
      {"plain", [](ui::NavigationBar&) {}, tint, white, white},
      {"images",
       [&](ui::NavigationBar& b) {
         b.setBackgroundImage(image(red, 1));
         // Two points high: the first row below the bar is blue and the fourth, three further
         // down, is white again.
         b.setShadowImage(image(blue, 2));
       },
       red, blue, white},
      {"empty shadow image hides the line",
       [&](ui::NavigationBar& b) {
         b.setBackgroundImage(image(red, 1));
         // An image of no size is different from setting none: it stands for a line that draws
         // nothing.
         b.setShadowImage(std::make_shared<ui::Image>(0, 0, 1.0, std::vector<std::uint8_t>{}));
       },
       red, white, white},
      {"appearance images win",
       [&](ui::NavigationBar& b) {
         // The blue set directly on the bar must lose to the appearance's red, so a blue bar here
         // would mean the wrong source won.
         b.setBackgroundImage(image(blue, 1));
         ui::NavigationBarAppearance look;
         look.configureWithOpaqueBackground();
         look.backgroundImage = image(red, 1);
         // Three points high covers the rows at 0, 1 and 2 below the bar, so the pixel read at 3
         // is the first one clear of it.
         look.shadowImage = image(blue, 3);
         b.setStandardAppearance(look);
       },
       red, blue, white},
      {"appearance shadow colour",
       [&](ui::NavigationBar& b) {
         ui::NavigationBarAppearance look;
         look.backgroundColor = red;
         look.shadowColor = blue;
         b.setStandardAppearance(look);
       },
       red, blue, white},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto holder = std::make_shared<ui::View>(ui::Rect(0, 0, 100, 60));
    holder->setBackgroundColor(white);
    auto bar = std::make_shared<ui::NavigationBar>();
    bar->setFrame(ui::Rect(0, 0, 100, ui::NavigationBar::kHeight));
    holder->addSubview(bar);
    c.setUp(*bar);
    // At scale 1 a pixel is a point, so the positions read below can be given in points.
    auto picture = holder->snapshotImage(1);
    // Rows count from 0, so the bar ends at row kHeight - 1 and row kHeight is the first one
    // beneath it.
    const int bottom = static_cast<int>(ui::NavigationBar::kHeight);
    EXPECT_TRUE(near(picture->pixelAt(50, 20), c.bar)) << picture->pixelAt(50, 20).description();
    EXPECT_TRUE(near(picture->pixelAt(50, bottom), c.line))
        << picture->pixelAt(50, bottom).description();
    EXPECT_TRUE(near(picture->pixelAt(50, bottom + 3), c.below))
        << picture->pixelAt(50, bottom + 3).description();
  }
}

}  // namespace

namespace {

// A screen that fits its title view to a new text sets the view's frame from the origin: the bar
// centres it again, as it centred the first one.
TEST(NavigationBarLayout, ATitleViewGivenANewFrameIsCentredAgain) {
  ScreenHarness h;
  auto screen = std::make_shared<ui::ViewController>();
  auto title = std::make_shared<ui::View>(ui::Rect(0, 0, 100, 22));
  screen->navigationItem().setTitleView(title);
  auto nav = std::make_shared<ui::NavigationController>(screen);
  h.setRoot(nav);
  h.pump();
  const double barWidth = nav->navigationBar().bounds().width();
  // In a bar 375 wide the 100-point view would start at (375 - 100) / 2 = 137.5.
  EXPECT_EQ(title->frame(), ui::Rect((barWidth - 100) / 2, 11, 100, 22));
  // 160 comes twice on purpose: the second time the size is unchanged and only the origin has gone
  // back to 0, and the bar must still centre the view. The last width shrinks it.
  for (double width : {160.0, 160.0, 60.0}) {
    SCOPED_TRACE(width);
    title->setFrame(ui::Rect(0, 0, width, 22));
    h.pump();
    EXPECT_EQ(title->frame(), ui::Rect((barWidth - width) / 2, 11, width, 22));
  }
}

}  // namespace

namespace {

// A screen sets the legacy white title (for a dark bar) on a bar that also has an appearance:
// the appearance alone decides the title's look, so the title stays readable on the white bar.
TEST(NavigationBarTitle, AnAppearanceOverridesTheLegacyTitleAttributes) {
  struct Case {
    std::string name;
    std::optional<Color> appearanceTitle;  // the appearance's own title colour
    bool appearance;
    Color expected;
  };
  const Color white = Color::whiteColor();
  const Color red = Color::redColor();
  const std::vector<Case> cases = {
      {"no appearance: the legacy colour", std::nullopt, false, white},
      {"appearance without a title colour: the default dark", std::nullopt, true, Color::black()},
      {"appearance with a title colour", red, true, red},
  };
  for (const auto& c : cases) {
    // Both orders of setting are tried, because the outcome must depend on which settings exist
    // and not on which came last.
    for (bool legacyFirst : {true, false}) {
      SCOPED_TRACE(c.name + (legacyFirst ? ", legacy set first" : ", legacy set last"));
      ScreenHarness h;
      ui::NavigationBar bar;
      bar.setFrame(ui::Rect(0, 0, 375, ui::NavigationBar::kHeight));
      ui::TextAttributes legacy;
      legacy.foregroundColor = white;
      legacy.font = ui::Font::boldSystemFont(18);
      auto item = std::make_shared<ui::NavigationItem>();
      item->setTitle("我的报单");
      auto setAppearance = [&] {
        // Without an appearance the bar keeps the legacy attributes alone, which is the case where
        // their white must show.
        if (!c.appearance) return;
        ui::NavigationBarAppearance look;
        look.backgroundColor = white;
        if (c.appearanceTitle) look.titleTextAttributes.foregroundColor = *c.appearanceTitle;
        bar.setStandardAppearance(look);
      };
      if (legacyFirst) bar.setTitleTextAttributes(legacy);
      setAppearance();
      if (!legacyFirst) bar.setTitleTextAttributes(legacy);
      bar.setItems({item});
      EXPECT_EQ(bar.titleLabel().text(), "我的报单");
      EXPECT_TRUE(near(bar.titleLabel().textColor(), c.expected))
          << bar.titleLabel().textColor().description();
    }
  }
}

}  // namespace
