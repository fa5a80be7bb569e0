#include "order_centre/PLHomeOrderCenterTimeView.h"

#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

PLHomeOrderCenterTimeView::PLHomeOrderCenterTimeView(const ui::Rect& frame) : ui::View(frame) {
  bgLayer_ = ui::GradientLayer::make();
  bgLayer_->colors = {PLRGBColor(25, 221, 200), PLRGBColor(0, 186, 145)};
  bgLayer_->startPoint = {0, 0};
  bgLayer_->endPoint = {1, 0};
  bgLayer_->setShadowColor(PLRGBColor(13, 204, 174));
  bgLayer_->setShadowOpacity(0.18);
  layer().addSublayer(bgLayer_);

  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("pl_home_order_center_count_down"));
  addSubview(icon);
  icon->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(6.5);
    make.centerY().equalTo(*this);
  });

  timeLab_ = std::make_shared<ui::Label>();
  timeLab_->setFont(PLFont(PLFontNameType::regular, 12));
  timeLab_->setTextColor(ui::Color::whiteColor());
  addSubview(timeLab_);
  timeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(30);
    make.right().equalTo(*this).offset(-9);
    make.centerY().equalTo(*icon);
  });
}

void PLHomeOrderCenterTimeView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().width();
  const double h = bounds().height();
  bgLayer_->setFrame(ui::Rect(0, 0, w, h));
  bgLayer_->setCornerRadius(h / 2);
  bgLayer_->setShadowPath(ui::BezierPath::roundedRect(ui::Rect(0, 7, w, h), h / 2));
}
