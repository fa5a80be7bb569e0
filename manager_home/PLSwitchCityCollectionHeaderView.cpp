/*
 * Creates the header's views once, whichever constructor runs, and leaves their places to
 * constraints, so they follow the header's size. The right side is a chain: the arrow hangs on the
 * edge, the text on the arrow and the button on the text, so each must exist before the next
 * refers to it.
 */
#include "manager_home/PLSwitchCityCollectionHeaderView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLSwitchCityCollectionHeaderView::PLSwitchCityCollectionHeaderView() {
  build();
}

PLSwitchCityCollectionHeaderView::PLSwitchCityCollectionHeaderView(const ui::Rect& frame)
    : ui::CollectionReusableView(frame) {
  build();
}

void PLSwitchCityCollectionHeaderView::build() {
  OS_ASSERT_MAIN_THREAD();
  topLine_ = std::make_shared<ui::View>();
  topLine_->setBackgroundColor(PLRGBColor(230, 230, 230));
  addSubview(topLine_);
  topLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this);
    make.left().right().equalTo(*this).inset(15);
    make.height().equalTo(0.5);
  });

  cityNameLab_ = std::make_shared<ui::Label>();
  cityNameLab_->setFont(PLSemiboldFont(14));
  // A starting text; the switch screen sets the name for each section it shows.
  cityNameLab_->setText("集团");
  addSubview(cityNameLab_);
  cityNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(15);
    make.centerY().equalTo(*this);
    make.height().equalTo(20);
  });

  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  addSubview(arrowImgView_);
  // No size is set, so the image's own size counts. With an arrow 8 wide in a header 375 wide, it
  // spans 352 to 360 and the text ends at 347.
  arrowImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*this).offset(-15);
    make.centerY().equalTo(*this);
  });

  cityInfoLab_ = std::make_shared<ui::Label>();
  cityInfoLab_->setText("全部数据");
  cityInfoLab_->setFont(PLRegularFont(14));
  cityInfoLab_->setTextColor(PLRGBColor(153, 153, 153));
  addSubview(cityInfoLab_);
  cityInfoLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(arrowImgView_->leftAnchor()).offset(-5);
    make.centerY().equalTo(*arrowImgView_);
    make.height().equalTo(20);
  });

  cityInfoButton_ = std::make_shared<ui::Button>();
  // Added last so that it lies over the text and the arrow and receives their taps.
  addSubview(cityInfoButton_);
  cityInfoButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cityInfoLab_->leftAnchor()).offset(-10);
    make.right().top().bottom().equalTo(*this);
  });
}
