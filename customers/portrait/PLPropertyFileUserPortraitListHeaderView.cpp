#include "customers/portrait/PLPropertyFileUserPortraitListHeaderView.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLPropertyFileUserPortraitListHeaderView::PLPropertyFileUserPortraitListHeaderView(
    std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
  contentView().setBackgroundColor(ui::Color::whiteColor());
  titleNameLab_ = std::make_shared<ui::Label>();
  titleNameLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  contentView().addSubview(titleNameLab_);
  titleNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.top().equalTo(contentView()).offset(15);
  });
  contentLab_ = ui::Button::make(ui::ButtonType::Custom);
  contentLab_->setTitle(std::string("查看更多触点"), ui::StateNormal);
  contentLab_->setTitleColor(PLThemeGreenColor(), ui::StateNormal);
  contentLab_->titleLabel().setFont(PLFont(PLFontNameType::regular, 14));
  contentLab_->setHidden(true);
  contentView().addSubview(contentLab_);
  contentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-15);
    make.top().equalTo(contentView()).offset(8);
  });
}
