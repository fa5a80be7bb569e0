// A sheet over the bottom of the screen: its height and timing, the dimmed area that closes it,
// and presentation with or without animation.
#include "platform/ui/BottomSheetViewController.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Button.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// A sheet with fixed measures. Presenting takes 0.4 seconds and dismissing 0.2, so a test can tell
// which of the two durations was applied.
class Sheet final : public ui::BottomSheetViewController {
 public:
  double sheetHeight() const override { return 300; }
  double presentDuration() const override { return 0.4; }
  double dismissDuration() const override { return 0.2; }
  void viewDidLoad() override {
    ui::BottomSheetViewController::viewDidLoad();
    button = ui::Button::make();
    button->setTitle(std::string("好"));
    button->setFrame(ui::Rect(0, 0, 100, 40));
    button->addAction([this](ui::Control&) { ++pressed; }, ui::TouchUpInside);
    view()->addSubview(button);
  }
  std::shared_ptr<ui::Button> button;
  int pressed = 0;
};

// The harness is declared first, so it is made before the controllers and destroyed after them.
struct SheetScene {
  SheetScene() { h.setRoot(root); }
  ScreenHarness h;
  std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
  std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
};

TEST(BottomSheetViewController, SlidesUpOverItsDurationAndSitsAtTheBottom) {
  SheetScene s;
  bool shown = false;
  s.root->present(s.sheet, true, [&] { shown = true; });
  // The two steps fall on either side of the 0.4 second duration: 0.35 is too early for the
  // completion, 0.45 is past it.
  s.h.advance(0.35);
  EXPECT_FALSE(shown);
  s.h.advance(0.1);
  EXPECT_TRUE(shown);
  // The top edge at 512 plus the height of 300 reaches 812, the bottom of the screen.
  EXPECT_EQ(s.sheet->view()->frame(), ui::Rect(0, 512, 375, 300));
  EXPECT_TRUE(s.h.isVisible(s.root->view().get()));  // the screen below stays in place
  ASSERT_NE(s.sheet->dimmedView(), nullptr);
  EXPECT_TRUE(s.h.isVisible(s.sheet->dimmedView()));
  // A tap inside the sheet goes to its own button and does not count as a tap on the dimmed area,
  // so the sheet stays presented.
  s.h.tap(s.sheet->button);
  EXPECT_EQ(s.sheet->pressed, 1);
  EXPECT_EQ(s.root->presentedViewController(), s.sheet);
}

TEST(BottomSheetViewController, ATapOnTheDimmedAreaClosesIt) {
  struct Case {
    bool animated;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.animated);
    SheetScene s;
    s.root->present(s.sheet, c.animated);
    s.h.advance(0.5);
    EXPECT_EQ(s.sheet->view()->frame(), ui::Rect(0, 512, 375, 300));
    ASSERT_NE(s.sheet->dimmedView(), nullptr);
    s.h.tapAt(s.sheet->dimmedView(), {100, 100});
    // Leaving takes 0.2 seconds even when the sheet was presented without animation: at 0.1 it is
    // still presented, at 0.25 it has gone and the dimmed view with it.
    s.h.advance(0.1);
    EXPECT_EQ(s.root->presentedViewController(), s.sheet);  // still leaving
    s.h.advance(0.15);
    EXPECT_EQ(s.root->presentedViewController(), nullptr);
    EXPECT_FALSE(s.h.isVisible(s.sheet->view().get()));
    EXPECT_EQ(s.sheet->dimmedView(), nullptr);
  }
}

}  // namespace
