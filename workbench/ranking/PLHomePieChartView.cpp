/*
 * Draws the ring from two layers, a grey track and a gradient seen through an arc-shaped mask. The
 * constructor only stores the ratio and asks for layout; the first layout pass calls drawChart,
 * which builds the layers. From then on the setters change the live layers in place. filledArc
 * gives the arc's shape both for the drawing and for later changes of the ratio.
 */
#include "workbench/ranking/PLHomePieChartView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

PLHomePieChartView::PLHomePieChartView(const ui::Rect& frame, double percentage)
    : ui::View(frame),
      startStrokeColor_(PLColorFromHex("#19DDC8")),
      endStrokeColor_(PLColorFromHex("#00BA91")) {
  setGreenRatio(percentage);
  setNeedsLayout();
}

void PLHomePieChartView::setStartStrokeColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  startStrokeColor_ = color;
  // Before the first draw there is no layer, and the stored colour waits for drawChart.
  if (gradientLayer_) gradientLayer_->colors = {startStrokeColor_, endStrokeColor_};
}

void PLHomePieChartView::setEndStrokeColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  endStrokeColor_ = color;
  if (gradientLayer_) gradientLayer_->colors = {startStrokeColor_, endStrokeColor_};
}

void PLHomePieChartView::setGreenRatio(double percentage) {
  OS_ASSERT_MAIN_THREAD();
  // 75 becomes 0.75. Written as "greater than zero", the test also turns a NaN into 0.
  greenRatio_ = percentage > 0 ? percentage * 0.01 : 0;
  if (chartPieGreen_) chartPieGreen_->path = filledArc();
}

ui::BezierPath PLHomePieChartView::filledArc() const {
  const ui::Rect b = bounds();
  // Past a full turn the ring is simply full.
  const double turns = std::min(greenRatio_, 1.0);
  // Angles grow clockwise from three o'clock, so pi / 2 is the bottom. A ratio of 0.25 ends at pi,
  // nine o'clock.
  return ui::BezierPath::arc({b.midX(), b.midY()}, minRadius_, kPi / 2, kPi / 2 + 2 * kPi * turns,
                             true);
}

void PLHomePieChartView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Later layout passes leave the ring alone; without the flag each would rebuild the layers and
  // replay the animation.
  if (!needsChartDraw_) return;
  needsChartDraw_ = false;
  drawChart();
}

void PLHomePieChartView::drawChart() {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect b = bounds();
  setBackgroundColor(PLColorFromHex("#FFFFFF"));

  // A redraw replaces the layers of the last one instead of stacking another ring.
  if (trackLayer_) trackLayer_->removeFromSuperlayer();
  if (gradientLayer_) gradientLayer_->removeFromSuperlayer();

  trackLayer_ = ui::ShapeLayer::make();
  trackLayer_->setFrame(b);
  trackLayer_->path = ui::BezierPath::arc({b.midX(), b.midY()}, minRadius_ - lineWidth_ / 2,
                                          kPi / 2, kPi / 2 + 2 * kPi, true);
  trackLayer_->strokeColor = PLColorFromHex("#F0F0F0");
  trackLayer_->fillColor = ui::Color::none();
  trackLayer_->lineWidth = lineWidth_;
  layer().addSublayer(trackLayer_);

  gradientLayer_ = ui::GradientLayer::make();
  gradientLayer_->setFrame(b);
  gradientLayer_->colors = {startStrokeColor_, endStrokeColor_};
  gradientLayer_->locations = {0, 1};
  gradientLayer_->startPoint = {0.5, 0};
  gradientLayer_->endPoint = {0.5, 1};

  chartPieGreen_ = ui::ShapeLayer::make();
  // A mask is placed in the coordinates of the layer it masks, hence the zero origin.
  chartPieGreen_->setFrame(ui::Rect(0, 0, b.width(), b.height()));
  chartPieGreen_->path = filledArc();
  chartPieGreen_->lineWidth = lineWidth_;
  // In a mask only opacity counts: the opaque stroke lets the gradient through and the clear fill
  // keeps the centre open.
  chartPieGreen_->strokeColor = ui::Color::black();
  chartPieGreen_->fillColor = ui::Color::none();
  gradientLayer_->setMask(chartPieGreen_);
  layer().addSublayer(gradientLayer_);

  showAnimation();
}

// Grows the stroke from nothing to the end of its path. The path already stops at the ratio, so
// 1.0 means the whole arc and not a full circle. Does nothing before the first draw.
void PLHomePieChartView::showAnimation() {
  OS_ASSERT_MAIN_THREAD();
  if (!chartPieGreen_) return;
  animation_ = ui::BasicAnimation::make("strokeEnd");
  animation_->fromValue = 0.0;
  animation_->toValue = 1.0;
  animation_->duration = 1.0;
  animation_->timingFunction = "easeInEaseOut";
  chartPieGreen_->addAnimation(animation_, "circleAnimation");
}
