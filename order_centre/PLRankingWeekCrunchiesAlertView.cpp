#include "order_centre/PLRankingWeekCrunchiesAlertView.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLRankingWeekCrunchiesAlertView::PLRankingWeekCrunchiesAlertView(const ui::Rect& frame)
    : ui::View(frame) {
  OS_ASSERT_MAIN_THREAD();
  bgImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("rankingAlertImage"));
  bgImgView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(bgImgView_);
  bgImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*this);
    make.size().equalTo(ui::Size{310, 385.5});
  });

  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(ui::Color::whiteColor());
  label->setNumberOfLines(2);
  label->setTextAlignment(ui::TextAlignment::Center);
  setAlertTitleLab(std::move(label));

  closeButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  closeButton_->setImage(ui::Image::named("pl_home_ranking_alert_close"));
  addSubview(closeButton_);
  const ui::ImagePtr mark = closeButton_->imageForState(ui::StateNormal);
  const ui::Size markSize = mark ? mark->size() : ui::Size{};
  closeButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bgImgView_->bottomAnchor()).offset(-6);
    make.centerX().equalTo(bgImgView_->centerXAnchor());
    make.size().equalTo(markSize);
  });
}

void PLRankingWeekCrunchiesAlertView::setAlertTitleLab(std::shared_ptr<ui::Label> label) {
  OS_ASSERT_MAIN_THREAD();
  if (!label) return;
  if (alertTitleLab_) alertTitleLab_->removeFromSuperview();
  alertTitleLab_ = std::move(label);
  addSubview(alertTitleLab_);
  alertTitleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(bgImgView_->leftAnchor()).offset(33);
    make.right().equalTo(bgImgView_->rightAnchor()).offset(-33);
    make.bottom().equalTo(bgImgView_->bottomAnchor()).offset(-44);
  });
}
