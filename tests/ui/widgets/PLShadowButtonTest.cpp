/*
 * Covers a button with an upward shadow, a loading state that puts tagged indicators on it, and a
 * filter variant with an image beside the title. The loading test finds the indicators by their
 * tag among the subviews, and follows their number together with the button's alpha and
 * interaction flag.
 */
#include "ui/widgets/PLShadowButton.h"

#include <gtest/gtest.h>

#include "platform/ui/ActivityIndicatorView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Selects by tag and casts afterwards, so a tagged view of another type comes back as a null
// entry. That is why a caller checks the entry for null as well as the count.
std::vector<ui::ActivityIndicatorView*> indicators(const ui::View& button) {
  std::vector<ui::ActivityIndicatorView*> found;
  for (const auto& v : button.subviews())
    if (v->tag() == PLShadowButton::kLoadingIndicatorTag)
      found.push_back(dynamic_cast<ui::ActivityIndicatorView*>(v.get()));
  return found;
}

TEST(PLShadowButton, CastsAFaintShadowUpwards) {
  WidgetScene s;
  auto button = s.show(std::make_shared<PLShadowButton>(ui::Rect(0, 600, 375, 50)));
  EXPECT_EQ(button->layer().shadowColor(), ui::Color::black());
  // y grows downwards, so the negative offset moves the shadow up.
  EXPECT_EQ(button->layer().shadowOffset(), (ui::Size{0, -10}));
  EXPECT_DOUBLE_EQ(button->layer().shadowOpacity(), 0.04);
}

TEST(PLShadowButton, EachLoadingCallAddsAnIndicatorAndEachEndRemovesOne) {
  WidgetScene s;
  auto button = s.show(std::make_shared<PLShadowButton>(ui::Rect(0, 600, 200, 50)));
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);

  button->loadingIndicator(true);
  s.h.pump();
  auto first = indicators(*button);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_NE(first[0], nullptr);
  EXPECT_TRUE(first[0]->isAnimating());
  EXPECT_EQ(first[0]->color(), ui::Color::black());
  // The middle of the button's own 200 x 50 bounds, not of its frame in the scene.
  EXPECT_EQ(first[0]->center(), (ui::Point{100, 25}));
  EXPECT_TRUE(s.h.isVisible(first[0]));
  EXPECT_FALSE(button->isUserInteractionEnabled());
  EXPECT_DOUBLE_EQ(button->alpha(), 0.5);

  // A second call while busy stacks a second indicator; ending removes them one per call.
  button->loadingIndicator(true);
  EXPECT_EQ(indicators(*button).size(), 2u);
  button->loadingIndicator(false);
  EXPECT_EQ(indicators(*button).size(), 1u);
  // A single end call brings back interaction and full alpha even with an indicator left: the
  // indicators are counted, the busy look is not.
  EXPECT_TRUE(button->isUserInteractionEnabled());
  EXPECT_DOUBLE_EQ(button->alpha(), 1);
  button->loadingIndicator(false);
  EXPECT_TRUE(indicators(*button).empty());

  s.h.tap(button);
  EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

TEST(PLShadowButton, AFilterButtonShowsItsImageFourPointsLeftOfTheTitle) {
  WidgetScene s;
  auto button = s.show(PLShadowButton::filterButton({0, 600, 187.5, 56}, "重置", "house_reset",
                                                    ui::Color::black(), ui::Color::whiteColor()));
  // Forces the layout now, so that the frames compared below are current.
  button->layoutIfNeeded();
  EXPECT_EQ(button->currentTitle(), "重置");
  EXPECT_EQ(button->titleLabel().font().pointSize(), 16);
  ASSERT_NE(button->imageForState(ui::StateNormal), nullptr);
  // Measured from the image's right edge to the title's left edge, so the check does not depend on
  // how wide either of them is.
  EXPECT_DOUBLE_EQ(button->titleLabel().frame().x() - button->imageView().frame().maxX(), 4);
  // Still a shadow button.
  EXPECT_EQ(button->layer().shadowOffset(), (ui::Size{0, -10}));
}

}  // namespace
