/*
 * Checks a selectable button whose check image follows its selected state and whose flash bar
 * slides right and hides. The first two tests run twice through made(), once with a button
 * constructed in code and once with one loaded from an interface file, and expect the same numbers
 * from both. The last one destroys the button in mid-flash and lets the clock run past the end.
 */
#include "ui/widgets/PLRightAnimationButton.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Rows build the button in code or take it from their interface files: both come out alike.
std::shared_ptr<PLRightAnimationButton> made(bool fromInterfaceFile) {
  if (!fromInterfaceFile)
    return std::make_shared<PLRightAnimationButton>(ui::Rect(20, 100, 20, 20));
  ui::Nib::registerView<PLRightAnimationButton>("CheckMarkRow");
  auto button = ui::Nib::loadFirst<PLRightAnimationButton>("CheckMarkRow");
  // Loading can give null, which the callers catch with ASSERT_NE. The frame equals the one used
  // in code, so one set of expected values serves both.
  if (button) button->setFrame(ui::Rect(20, 100, 20, 20));
  return button;
}

TEST(PLRightAnimationButton, TheSelectedStateSwitchesTheCheckImage) {
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile);
    WidgetScene s;
    auto button = made(fromFile);
    ASSERT_NE(button, nullptr);
    s.show(button);
    EXPECT_EQ(button->currentBackgroundImage()->name(), "online_batchnotselect");
    EXPECT_EQ(button->tintColor(), PLColorFromHex("#FFFFFF"));
    button->setSelected(true);
    EXPECT_EQ(button->currentBackgroundImage()->name(), "online_batchselect");
    button->setSelected(false);
    EXPECT_EQ(button->currentBackgroundImage()->name(), "online_batchnotselect");
  }
}

TEST(PLRightAnimationButton, TheFlashSweepsRightThenHides) {
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile);
    WidgetScene s;
    auto button = made(fromFile);
    ASSERT_NE(button, nullptr);
    s.show(button);
    ui::View& bar = button->animationViewPosition();
    // The bar fills a clipping box of 0.7 x 0.4 of the button, centred on it.
    ui::View* box = bar.superview();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->clipsToBounds());
    EXPECT_EQ(box->backgroundColor(), ui::Color::clear());
    // 20 x 0.7 = 14 wide and 20 x 0.4 = 8 high, which leaves (20 - 14) / 2 = 3 and (20 - 8) / 2 =
    // 6 for the origin.
    EXPECT_EQ(box->frame(), ui::Rect(3, 6, 14, 8));
    EXPECT_EQ(bar.frame(), ui::Rect(0, 0, 14, 8));
    EXPECT_EQ(bar.backgroundColor(), PLColorFromHex("#00BA91"));
    EXPECT_EQ(bar.alpha(), 0);

    button->showAnimation();
    EXPECT_EQ(bar.alpha(), 1);
    // The properties hold the end values as soon as the flash starts. A shift of 16 exceeds the
    // box's width of 14, so the clipping hides the whole bar at the end of its way.
    EXPECT_EQ(bar.transform(), ui::AffineTransform::translation(16, 0));
    s.h.advance(0.2);
    EXPECT_EQ(bar.alpha(), 1);
    s.h.advance(0.05);
    EXPECT_EQ(bar.alpha(), 0);
    EXPECT_TRUE(bar.transform().isIdentity());
  }
}

TEST(PLRightAnimationButton, AButtonGoneBeforeTheFlashEndsLeavesNothingBehind) {
  WidgetScene s;
  auto button = std::make_shared<PLRightAnimationButton>(ui::Rect(20, 100, 20, 20));
  s.show(button);
  button->showAnimation();
  // The superview holds a reference too, so the button has to leave it before dropping the local
  // pointer can destroy it.
  button->removeFromSuperview();
  button.reset();
  // The flash's end must not reach the freed bar (the sanitizers report it if it does).
  s.h.advance(0.3);
}

}  // namespace
