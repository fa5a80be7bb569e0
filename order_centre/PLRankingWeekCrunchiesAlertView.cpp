#include "order_centre/PLRankingWeekCrunchiesAlertView.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

PLRankingWeekCrunchiesAlertView::PLRankingWeekCrunchiesAlertView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  layer().setCornerRadius(12);
  alertTitleLab_ = std::make_shared<ui::Label>();
  alertTitleLab_->setFont(PLSemiboldFont(16));
  alertTitleLab_->setTextColor(PLColorFromHex("#333333"));
  alertTitleLab_->setTextAlignment(ui::TextAlignment::Center);
  alertTitleLab_->setNumberOfLines(0);
  alertTitleLab_->setFrame(ui::Rect(20, 40, frame.width() - 40, frame.height() - 80));
  addSubview(alertTitleLab_);
}
