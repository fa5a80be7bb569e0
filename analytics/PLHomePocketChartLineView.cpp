/*
 * Draws the bar as a vertical gradient cut to shape by a mask layer. The constructor sets up both
 * layers without a size; each layout pass then fits the gradient to the bounds and rebuilds the
 * mask's outline.
 */
#include "analytics/PLHomePocketChartLineView.h"

#include <numbers>

#include "platform/ui/Transaction.h"

PLHomePocketChartLineView::PLHomePocketChartLineView(const ui::Rect& frame) : ui::View(frame) {
  bgColorLayer_ = ui::GradientLayer::make();
  bgColorLayer_->startPoint = {0, 0};
  bgColorLayer_->endPoint = {0, 1};
  bgColorLayer_->colors = {ui::Color(0.1, 0.82, 0.66, 1), ui::Color(0, 0.73, 0.57, 1)};
  maskLayer_ = ui::ShapeLayer::make();
  maskLayer_->fillColor = ui::Color::whiteColor();
  maskLayer_->strokeColor = ui::Color::clear();
  bgColorLayer_->setMask(maskLayer_);
  layer().addSublayer(bgColorLayer_);
}

void PLHomePocketChartLineView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Layers animate changes of their properties by default; with actions off, the bar takes its new
  // size at once.
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  const double w = bounds().width();
  const double h = bounds().height();
  bgColorLayer_->setFrame(ui::Rect(0, 0, w, h));
  ui::BezierPath outline;
  outline.moveTo({0, h});
  outline.lineTo({0, w / 2});
  // From the left edge over the top to the right edge: at width 12, the arc runs from (0, 6)
  // through (6, 0) to (12, 6).
  outline.addArc({w / 2, w / 2}, w / 2, std::numbers::pi, 2 * std::numbers::pi, true);
  outline.lineTo({w, h});
  outline.close();
  maskLayer_->path = outline;
  ui::Transaction::commit();
}
