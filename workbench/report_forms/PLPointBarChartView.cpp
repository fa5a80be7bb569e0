/*
 * Shows a fraction as the width of one gradient layer inside the view's rounded, clipped layer.
 * The constructor builds that layer with zero width; afterwards the setters change its frame or
 * hand it both colours again.
 */
#include "workbench/report_forms/PLPointBarChartView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Transaction.h"

PLPointBarChartView::PLPointBarChartView(const ui::Rect& frame)
    : ui::View(frame),
      startColor_(PLColorFromRGBA(25, 221, 200, 1)),
      endColor_(PLColorFromRGBA(0, 186, 145, 1)) {
  const double radius = frame.height() / 2;
  layer().setCornerRadius(radius);
  layer().setMasksToBounds(true);
  setBackgroundColor(PLColorFromRGBA(245, 245, 245, 1));
  barChartLayer_ = ui::GradientLayer::make();
  barChartLayer_->setFrame(ui::Rect(0, 0, 0, frame.height()));
  barChartLayer_->setCornerRadius(radius);
  // The fill has the track's corner radius, so its right end is round as well as its left one.
  barChartLayer_->setMasksToBounds(true);
  barChartLayer_->colors = {startColor_, endColor_};
  barChartLayer_->startPoint = {0, 0};
  barChartLayer_->endPoint = {1, 0};
  layer().addSublayer(barChartLayer_);
}

void PLPointBarChartView::setProgressCurrent(double fraction) {
  OS_ASSERT_MAIN_THREAD();
  // A fraction that is not a number never reaches the layer's frame.
  if (std::isnan(fraction) || fraction <= 0) fraction = 0;
  // Positive infinity, such as 1.0 / 0, passes the test above and ends here as a full bar.
  if (fraction > 1) fraction = 1;
  progressCurrent_ = fraction;
  // A changed layer frame would otherwise animate implicitly; with actions disabled the bar jumps.
  // At 0.25 a bar 200 wide is filled to 50.
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  barChartLayer_->setFrame(ui::Rect(0, 0, fraction * bounds().width(), bounds().height()));
  ui::Transaction::commit();
}

void PLPointBarChartView::setStartColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  startColor_ = color;
  barChartLayer_->colors = {startColor_, endColor_};
}

void PLPointBarChartView::setEndColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  endColor_ = color;
  barChartLayer_->colors = {startColor_, endColor_};
}
