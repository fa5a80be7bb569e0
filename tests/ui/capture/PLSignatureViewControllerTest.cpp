#include "ui/capture/PLSignatureViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The application's stack (first, second, third screen); the caller on top opens the pad.
struct SignatureScene {
  SignatureScene() {
    ui::Screen::main().setSize({812, 375});
    for (int i = 0; i < 3; ++i) screens.push_back(std::make_shared<ui::ViewController>());
    root = std::make_shared<ui::NavigationController>(screens[0]);
    h.setRoot(root);
    root->pushViewController(screens[1], false);
    root->pushViewController(screens[2], false);
    h.pump();
    refreshes.observe(kPLSignRefreshBatchNotification,
                      [this](const os::Notification&) { ++posted; });
  }

  // Presents the pad's container from the storyboard as the callers do.
  std::shared_ptr<PLSignatureViewController> present(int64_t tag = 0) {
    auto board = ui::Storyboard::storyboardWithName("Main");
    EXPECT_NE(board, nullptr);
    auto nav = std::dynamic_pointer_cast<PLSignatureNavigationController>(
        board->instantiateViewControllerWithIdentifier("PLSignatureNavigationController"));
    EXPECT_NE(nav, nullptr);
    auto pad = nav->signatureViewController();
    pad->setSignature([this](const ui::ImagePtr& image) { signatures.push_back(image); });
    if (tag) pad->setTagControllViewNum(tag);
    nav->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    root->topViewController()->present(nav, true);
    h.advance(0.5);
    return pad;
  }
  std::shared_ptr<PLSignatureViewController> push(int64_t tag) {
    auto pad = std::make_shared<PLSignatureViewController>();
    pad->setSignature([this](const ui::ImagePtr& image) { signatures.push_back(image); });
    pad->setTagControllViewNum(tag);
    root->pushViewController(pad, false);
    h.advance(0.5);
    return pad;
  }

  // One finger: down beside the first point, then through the points (the last one twice, so
  // that it becomes a control point of the path), then up. Points in the pad's coordinates.
  void sign(PLSignatureViewController& screen, std::vector<ui::Point> points) {
    auto* pad = screen.signatureView();
    std::vector<ui::Point> finger{pad->convertPointTo(points.front() + ui::Point{15, 0}, nullptr)};
    points.push_back(points.back());
    for (auto p : points) finger.push_back(pad->convertPointTo(p, nullptr));
    h.strokes({finger});
  }
  void confirm() { h.tap(h.button("完成")); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> root;
  std::vector<std::shared_ptr<ui::ViewController>> screens;
  std::vector<ui::ImagePtr> signatures;
  os::ObserverBag refreshes;
  int posted = 0;
};

TEST(PLSignatureViewController, ATapDrawsNothingAndConfirmingAnEmptyPadOnlyToasts) {
  SignatureScene s;
  auto pad = s.present();
  s.h.tapAt(pad->signatureView(), {100, 100});
  EXPECT_TRUE(pad->signatureView()->path().isEmpty());
  EXPECT_EQ(pad->signatureView()->image(), nullptr);

  s.confirm();
  EXPECT_EQ(s.h.toast(), "请确认是否已签名");
  EXPECT_TRUE(s.signatures.empty());
  EXPECT_EQ(s.h.visibleController(), pad.get());
}

TEST(PLSignatureViewController, TheImageIsTheStrokesBoxStretchedToTwoToOne) {
  struct Case {
    ui::Size box;
    ui::Size pixels;
  };
  const Case cases[] = {
      {{300, 100}, {300, 150}},  // too wide: stretched down
      {{100, 100}, {200, 100}},  // too tall: stretched across
      {{200, 100}, {200, 100}},  // already 2 : 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.box));
    SignatureScene s;
    auto pad = s.present();
    s.sign(*pad, {{40, 40}, {40 + c.box.width, 40 + c.box.height}});
    s.confirm();
    s.h.advance(0.5);
    ASSERT_EQ(s.signatures.size(), 1u);
    EXPECT_EQ(s.signatures[0]->pixelWidth(), c.pixels.width);
    EXPECT_EQ(s.signatures[0]->pixelHeight(), c.pixels.height);
    EXPECT_EQ(s.signatures[0]->scale(), 1);
    // Black strokes on a transparent background.
    EXPECT_EQ(s.signatures[0]->pixelAt(int(c.pixels.width) - 1, 0).alpha(), 0);
    bool black = false;
    for (int x = 0; x < s.signatures[0]->pixelWidth() && !black; ++x)
      for (int y = 0; y < s.signatures[0]->pixelHeight() && !black; ++y)
        black = s.signatures[0]->pixelAt(x, y) == ui::Color::black();
    EXPECT_TRUE(black);
  }
}

TEST(PLSignatureViewController, StrokesCurveThroughMidpointsAndOldStrokesStay) {
  SignatureScene s;
  auto pad = s.present();
  s.sign(*pad, {{50, 50}, {150, 50}, {150, 150}});
  const auto& first = pad->signatureView()->path().elements();
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0].kind, ui::BezierPath::Element::Kind::Move);
  EXPECT_EQ(first[0].p[0], (ui::Point{50, 50}));
  // The first curve is straight (its control is where it starts); the next bends at (150, 50).
  EXPECT_EQ(first[1].p[0], (ui::Point{50, 50}));
  EXPECT_EQ(first[1].p[1], (ui::Point{100, 50}));
  EXPECT_EQ(first[2].p[0], (ui::Point{150, 50}));
  EXPECT_EQ(first[2].p[1], (ui::Point{150, 100}));
  const size_t afterOne = first.size();
  s.sign(*pad, {{300, 60}, {400, 60}});
  EXPECT_GT(pad->signatureView()->path().elements().size(), afterOne);
  EXPECT_EQ(pad->signatureView()->path().lineWidth, 2.0);
}

TEST(PLSignatureViewController, ALongPressAndTheClearButtonEmptyThePad) {
  SignatureScene s;
  auto pad = s.present();
  s.sign(*pad, {{50, 50}, {250, 120}});
  s.h.longPress(pad->signatureView());
  EXPECT_TRUE(pad->signatureView()->path().isEmpty());

  s.sign(*pad, {{50, 50}, {250, 120}});
  s.h.tap(s.h.button("清除"));
  EXPECT_TRUE(pad->signatureView()->path().isEmpty());
  s.confirm();
  EXPECT_EQ(s.h.toast(), "请确认是否已签名");
}

TEST(PLSignatureViewController, TwoFingersDoNotDraw) {
  SignatureScene s;
  auto pad = s.present();
  auto at = [&](double x, double y) {
    return pad->signatureView()->convertPointTo({x, y}, nullptr);
  };
  s.h.strokes({{at(50, 50), at(80, 60), at(120, 70)}, {at(300, 50), at(330, 60), at(370, 70)}});
  EXPECT_TRUE(pad->signatureView()->path().isEmpty());
}

TEST(PLSignatureViewController, ConfirmFromThePresentedContainer) {
  struct Case {
    int64_t tag;
    size_t stackAfter;  // screens left on the application's stack
  };
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 1}}) {
    SCOPED_TRACE(c.tag);
    SignatureScene s;
    auto pad = s.present(c.tag);
    s.sign(*pad, {{50, 50}, {250, 120}});
    s.confirm();
    EXPECT_EQ(s.signatures.size(), 1u);
    if (c.tag > 0) {
      // Straight back to the shell: nothing waits for an animation.
      EXPECT_EQ(s.h.visibleController(), s.screens[0].get());
    }
    s.h.advance(0.5);
    EXPECT_EQ(s.root->viewControllers().size(), c.stackAfter);
    EXPECT_EQ(s.root->presentedViewController(), nullptr);
    EXPECT_EQ(s.h.visibleController(), s.root->topViewController());
    EXPECT_EQ(s.posted, 1);
  }
}

TEST(PLSignatureViewController, ConfirmOnAPushedPadGoesBackByItsDepth) {
  struct Case {
    int64_t tag;
    size_t stackAfter;  // the pad on top of three screens
  };
  // Depth N goes to the screen N places from the end, counting the pad as the first: depth 1
  // stays on the pad, depth 4 lands on the first screen, and a depth beyond the stack goes no
  // further than the first screen.
  for (const Case& c : {Case{0, 3}, Case{1, 4}, Case{2, 3}, Case{3, 2}, Case{4, 1}, Case{7, 1}}) {
    SCOPED_TRACE(c.tag);
    SignatureScene s;
    auto pad = s.push(c.tag);
    s.sign(*pad, {{50, 50}, {250, 120}});
    s.confirm();
    s.h.advance(0.5);
    EXPECT_EQ(s.signatures.size(), 1u);
    EXPECT_EQ(s.root->viewControllers().size(), c.stackAfter);
  }
}

TEST(PLSignatureViewController, BackLeavesWithoutTheBlockAndPostsTheRefresh) {
  SignatureScene s;
  auto pad = s.present();
  s.sign(*pad, {{50, 50}, {250, 120}});
  pad->popWhereFrom();
  s.h.advance(0.5);
  EXPECT_TRUE(s.signatures.empty());
  EXPECT_EQ(s.root->presentedViewController(), nullptr);
  EXPECT_TRUE(pad->hasPopViewController());
  EXPECT_EQ(s.posted, 1);
}

TEST(PLSignatureViewController, AConfirmWithoutABlockStillLeaves) {
  SignatureScene s;
  auto pad = s.present();
  pad->setSignature(nullptr);
  s.sign(*pad, {{50, 50}, {250, 120}});
  s.confirm();
  s.h.advance(0.5);
  EXPECT_EQ(s.root->presentedViewController(), nullptr);
}

}  // namespace
