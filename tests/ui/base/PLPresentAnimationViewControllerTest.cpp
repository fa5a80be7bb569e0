#include "ui/base/PLPresentAnimationViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Window.h"
#include "tests/support/ui/Harness.h"

namespace {

// A presenting screen that records its appear calls.
class ListScreen : public PLPresentAnimationViewController {
 public:
  void viewWillAppear(bool animated) override {
    PLPresentAnimationViewController::viewWillAppear(animated);
    calls.push_back("willAppear");
  }
  void viewDidAppear(bool animated) override {
    PLPresentAnimationViewController::viewDidAppear(animated);
    calls.push_back("didAppear");
  }
  std::vector<std::string> calls;
};

constexpr double kWidth = 375;

struct Presented {
  Harness h;
  std::shared_ptr<ListScreen> list = std::make_shared<ListScreen>();
  std::shared_ptr<ui::ViewController> detail = std::make_shared<ui::ViewController>();
  Presented() {
    h.setRoot(list);
    list->present(detail, true);
    h.advance(0.5);
    list->calls.clear();
  }
  ui::Rect detailFrame() {
    return detail->view()->convertRectTo(detail->view()->bounds(), nullptr);
  }
};

TEST(PLPresentAnimationViewController, ThePresenterDimsAndShiftsWhileTheScreenSlidesIn) {
  Harness h;
  auto list = std::make_shared<ListScreen>();
  auto detail = std::make_shared<ui::ViewController>();
  h.setRoot(list);
  list->present(detail, true);
  h.advance(0.2);
  EXPECT_EQ(list->presentedViewController(), detail);  // still sliding
  h.advance(0.3);
  EXPECT_EQ(detail->modalPresentationStyle(), ui::ModalPresentationStyle::Custom);
  EXPECT_DOUBLE_EQ(list->view()->alpha(), 0.5);
  EXPECT_EQ(list->view()->frame().origin.x, -50);
  EXPECT_EQ(detail->view()->frame().origin.x, 0);
  EXPECT_TRUE(list->view()->window());  // the presenter stays underneath
}

TEST(PLPresentAnimationViewController, ALeftEdgeDragDismissesPastHalfTheWidthElseSlidesBack) {
  struct Case {
    const char* what;
    double releasedAt;  // fraction of the width
    bool systemCancels;
    bool dismisses;
  };
  for (const Case& c :
       {Case{"released at 60 %", 0.6, false, true}, Case{"released at 40 %", 0.4, false, false},
        Case{"cancelled at 60 %", 0.6, true, false}}) {
    SCOPED_TRACE(c.what);
    Presented p;
    auto touch = p.h.drag({2, 400}, {c.releasedAt * kWidth, 400}, 0.3, 10, /*release=*/false);
    EXPECT_TRUE(p.list->interactiveTransition()->isInteracting());
    if (c.systemCancels)
      p.h.window->touchCancel(touch);
    else
      p.h.release(touch);
    p.h.advance(0.5);
    EXPECT_FALSE(p.list->interactiveTransition()->isInteracting());
    if (c.dismisses) {
      EXPECT_EQ(p.list->presentedViewController(), nullptr);
      EXPECT_DOUBLE_EQ(p.list->view()->alpha(), 1.0);
      EXPECT_EQ(p.list->view()->frame().origin.x, 0);
      EXPECT_EQ(p.list->calls, (std::vector<std::string>{"willAppear", "didAppear"}));
      EXPECT_TRUE(p.list->isFirstResponder());
    } else {
      EXPECT_EQ(p.list->presentedViewController(), p.detail);
      EXPECT_EQ(p.detailFrame().origin.x, 0);
      EXPECT_DOUBLE_EQ(p.list->view()->alpha(), 0.5);
      EXPECT_EQ(p.list->view()->frame().origin.x, -50);
      EXPECT_FALSE(p.list->isAppeared());
    }
  }
}

TEST(PLPresentAnimationViewController, ADismissalWithoutADragSlidesOutInPointFourSeconds) {
  Presented p;
  p.detail->dismiss(true);
  p.h.advance(0.3);
  EXPECT_EQ(p.list->presentedViewController(), p.detail);
  p.h.advance(0.2);
  EXPECT_EQ(p.list->presentedViewController(), nullptr);
  EXPECT_EQ(p.list->view()->frame().origin.x, 0);
  EXPECT_EQ(p.list->calls, (std::vector<std::string>{"willAppear", "didAppear"}));
}

}  // namespace
