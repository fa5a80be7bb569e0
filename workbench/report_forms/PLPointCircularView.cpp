/*
 * Builds the ring from the view's own layer border and the dot from one sublayer; both take the
 * same tint, which the setter changes together.
 */
#include "workbench/report_forms/PLPointCircularView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"

PLPointCircularView::PLPointCircularView(const ui::Rect& frame)
    : ui::View(frame), tinColor_(PLColorFromRGBA(255, 190, 70, 1)) {
  setBackgroundColor(ui::Color(1, 1, 1, 0.8));
  layer().setBorderWidth(1.5);
  layer().setBorderColor(tinColor_);
  // Half the height makes a circle only for a square frame: 20 x 20 gives a radius of 10.
  layer().setCornerRadius(frame.height() / 2);
  layer().setMasksToBounds(true);
  circularLayer_ = ui::Layer::make();
  circularLayer_->setBounds(ui::Rect(0, 0, 6, 6));
  // The dot's centre is computed from the frame given at creation.
  circularLayer_->setPosition({frame.width() / 2, frame.height() / 2});
  circularLayer_->setCornerRadius(3);
  circularLayer_->setMasksToBounds(true);
  circularLayer_->setBackgroundColor(tinColor_);
  layer().addSublayer(circularLayer_);
}

void PLPointCircularView::setTinColor(ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  tinColor_ = color;
  circularLayer_->setBackgroundColor(color);
  layer().setBorderColor(color);
}
