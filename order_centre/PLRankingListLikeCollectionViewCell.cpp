#include "order_centre/PLRankingListLikeCollectionViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLRankingListLikeCollectionViewCell::PLRankingListLikeCollectionViewCell() {
  OS_ASSERT_MAIN_THREAD();
  auto& content = contentView();
  userHeaderImgView_ = std::make_shared<ui::ImageView>(ui::Rect());
  auto& avatar = *userHeaderImgView_;
  avatar.layer().setBorderColor(ui::Color::whiteColor());
  avatar.layer().setBorderWidth(2);
  avatar.setClipsToBounds(true);
  avatar.layer().setShadowOpacity(1.0);
  avatar.layer().setShadowColor(ui::Color(0, 0, 0, 0.15));
  avatar.layer().setShadowOffset({1, 2});
  content.addSubview(userHeaderImgView_);
  avatar.makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.width().equalTo(content.widthAnchor()).multipliedBy(0.48);
    make.height().equalTo(avatar.widthAnchor());
    make.top().equalTo(content).offset(20);
  });

  userNameLab_ = std::make_shared<ui::Label>(ui::Rect());
  userNameLab_->setFont(PLRegularFont(12));
  userNameLab_->setTextColor(PLRGBColor(102, 102, 102));
  userNameLab_->setTextAlignment(ui::TextAlignment::Center);
  content.addSubview(userNameLab_);
  userNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(17);
    make.left().right().equalTo(content);
    make.top().equalTo(avatar.bottomAnchor()).offset(8);
  });
}

void PLRankingListLikeCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  // The avatar's frame comes from the content view's constraints: resolve them first.
  contentView().layoutIfNeeded();
  userHeaderImgView_->setNeedsLayout();
  userHeaderImgView_->layoutIfNeeded();
  userHeaderImgView_->layer().setCornerRadius(userHeaderImgView_->bounds().height() / 2);
}
