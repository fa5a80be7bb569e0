#include "order_centre/PLScrambleListSiftCollectionViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLScrambleListSiftCollectionViewCell::PLScrambleListSiftCollectionViewCell()
    : PLScrambleListSiftCollectionViewCell(ui::Rect()) {}

PLScrambleListSiftCollectionViewCell::PLScrambleListSiftCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  buildLayout();
}

void PLScrambleListSiftCollectionViewCell::buildLayout() {
  ui::View& content = contentView();

  iconImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  content.addSubview(iconImgView_);
  iconImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(11);
    make.top().equalTo(15);
    make.size().equalTo(ui::Size{16, 16});
  });

  rightImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_trangle_9x6.5"));
  content.addSubview(rightImgView_);
  rightImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
  });

  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setText("累计排名");
  contentLab_->setFont(PLFont(PLFontNameType::regular, 12));
  contentLab_->setTextColor(PLRGBColor(102, 102, 102));
  contentLab_->setLineBreakMode(ui::LineBreakMode::TruncatingMiddle);
  content.addSubview(contentLab_);
  contentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*iconImgView_);
    make.left().equalTo(iconImgView_->rightAnchor()).offset(1);
    make.right().equalTo(content).offset(-17);
  });

  auto divider = std::make_shared<ui::View>();
  divider->setBackgroundColor(PLRGBColor(245, 245, 245));
  content.addSubview(divider);
  divider->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().right().equalTo(content);
    make.width().equalTo(0.5);
  });
}
