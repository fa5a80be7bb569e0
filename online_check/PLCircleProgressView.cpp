/*
 * Draws a track ring and a progress ring along one shared circle. Every layout pass detaches both
 * layers and calls setupLayers, which styles them again and adds them back, while setProgress
 * moves only the stroke's end between layouts.
 */
#include "online_check/PLCircleProgressView.h"

#include <numbers>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "ui/style/PLConstants.h"

PLCircleProgressView::PLCircleProgressView(const ui::Rect& frame)
    : ui::View(frame), progressColor_(PLColorFromHex(std::string(PLMainGreenHex))) {}

void PLCircleProgressView::setProgress(double progress) {
  OS_ASSERT_MAIN_THREAD();
  progress_ = progress;
  shapeLayer_->strokeEnd = progress;
  progressDidChange();
}

double PLCircleProgressView::degreesToRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

void PLCircleProgressView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Detaching first lets setupLayers add the pair in a fixed order, the track below the progress
  // ring.
  trackLayer_->removeFromSuperlayer();
  shapeLayer_->removeFromSuperlayer();
  setupLayers();
}

void PLCircleProgressView::setupLayers() {
  const ui::Rect box = bounds();
  // A stroke is centred on its path, so half its width comes off: a frame 40 wide with a line of 2
  // gives radius 19, and the outer edge reaches 20.
  const double radius = frame().width() / 2 - lineWidth_ / 2;
  const ui::Point centre{box.midX(), box.midY()};
  const auto circle = ui::BezierPath::arc(centre, radius, 0, 2 * std::numbers::pi, true);
  auto style = [&](ui::ShapeLayer& ring, ui::Color stroke) {
    ring.setFrame(box);
    ring.lineCap = ui::LineCap::Round;
    ring.lineWidth = lineWidth_;
    ring.fillColor = ui::Color::clear();
    ring.strokeColor = stroke;
    ring.setAnchorPoint(ui::Point{0.5, 0.5});
    ring.path = circle;
  };
  style(*trackLayer_, progressBackgroundColor_);
  layer().addSublayer(trackLayer_);
  style(*shapeLayer_, progressColor_);
  // Starts the stroke at the top rather than at three o'clock.
  shapeLayer_->setAffineTransform(ui::AffineTransform::rotation(-std::numbers::pi / 2));
  shapeLayer_->strokeEnd = progress_;
  layer().addSublayer(shapeLayer_);
}
