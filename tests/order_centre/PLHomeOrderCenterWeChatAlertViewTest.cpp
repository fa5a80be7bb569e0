// The satisfaction explanation bubble: where it lies under the header, its outline, and the touch
// that closes it without reaching the screen below.
#include "order_centre/PLHomeOrderCenterWeChatAlertView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

struct BubbleScene : WidgetScene {
  BubbleScene() {
    below = ui::Button::make(ui::ButtonType::Custom);
    below->setFrame(ui::Rect(0, 0, PLScreenWidth(), PLScreenHeight()));
    below->addAction([this](ui::Control&) { ++tapsBelow; }, ui::TouchUpInside);
    show(below);
  }
  // As the statistics screens make it for a header item whose bottom is at window y `bottom`.
  std::shared_ptr<PLHomeOrderCenterWeChatAlertView> open(double bottom) {
    auto alert = std::make_shared<PLHomeOrderCenterWeChatAlertView>(ui::Rect(0, bottom - 12, 0, 0));
    alert->show();
    h.pump();
    return alert;
  }
  std::shared_ptr<ui::Button> below;
  int tapsBelow = 0;
};

TEST(PLHomeOrderCenterWeChatAlertView, TheBubbleHangsUnderTheHeaderAtTheRight) {
  BubbleScene s;
  auto alert = s.open(200);
  const double w = PLScreenWidth();
  EXPECT_EQ(alert->frame(), ui::Rect(0, 0, w, PLScreenHeight()));
  EXPECT_EQ(alert->yPoint(), 188);
  const ui::Rect bubble = alert->bgView().frame();
  const ui::Rect text = alert->contentTextFeild().frame();
  EXPECT_EQ(bubble.y(), 188);
  EXPECT_EQ(bubble.maxX(), w - 9);
  EXPECT_GT(text.width(), 0);
  EXPECT_EQ(bubble.size, (ui::Size{text.width() + 16, text.height() + 20}));
  EXPECT_EQ(text.origin, (ui::Point{8, 13}));
  EXPECT_EQ(alert->contentTextFeild().text(), "微信回访满意度");
  EXPECT_FALSE(alert->contentTextFeild().isEnabled());
}

TEST(PLHomeOrderCenterWeChatAlertView, TheOutlineIsARoundedBodyWithATabAtTheRight) {
  BubbleScene s;
  auto alert = s.open(200);
  ASSERT_TRUE(alert->bgShapeLayer().path.has_value());
  EXPECT_EQ(alert->bgView().layer().mask().get(), &alert->bgShapeLayer());
  const auto& path = *alert->bgShapeLayer().path;
  const double w = alert->bgView().bounds().width();
  const double h = alert->bgView().bounds().height();
  // The corners of the tab, in order, as straight segments.
  std::vector<ui::Point> lines;
  for (const auto& e : path.elements())
    if (e.kind == ui::BezierPath::Element::Kind::Line) lines.push_back(e.p[0]);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<ui::Point>(lines.begin(), lines.begin() + 4),
            (std::vector<ui::Point>{{w - 25, 4}, {w - 19, 0}, {w - 18, 0}, {w - 12, 4}}));
  EXPECT_EQ(path.bounds(), ui::Rect(0, 0, w, h));
  // The rounded corners cut the body's corners; the top left above the body stays clear.
  EXPECT_FALSE(path.contains({0.05, 4.05}));
  EXPECT_TRUE(path.contains({1, 5}));
  EXPECT_FALSE(path.contains({3, 2}));
  EXPECT_TRUE(path.contains({w - 18.5, 1}));
}

TEST(PLHomeOrderCenterWeChatAlertView, AnyTouchClosesItAndReachesNothingBelow) {
  BubbleScene s;
  for (bool onBubble : {true, false}) {
    SCOPED_TRACE(onBubble ? "on the bubble" : "elsewhere");
    auto alert = s.open(200);
    if (onBubble)
      s.h.tap(&alert->bgView());
    else
      s.h.tapAt(alert.get(), {30, 600});
    s.h.pump();
    EXPECT_EQ(alert->superview(), nullptr);
    EXPECT_EQ(s.tapsBelow, 0);
  }
  s.h.tap(s.below);
  EXPECT_EQ(s.tapsBelow, 1);
}

TEST(PLHomeOrderCenterWeChatAlertView, WithoutAKeyWindowNothingShows) {
  BubbleScene s;
  ui::Application::shared().setKeyWindow(nullptr);
  auto alert = std::make_shared<PLHomeOrderCenterWeChatAlertView>(ui::Rect(0, 188, 0, 0));
  alert->show();
  s.h.pump();
  EXPECT_EQ(alert->superview(), nullptr);
}

}  // namespace
