#include "ui/base/PLRequestStatusTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLRequestStatusTableViewCell::PLRequestStatusTableViewCell(ui::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)),
      cellLeftTextLab_(std::make_shared<ui::Label>()),
      copyButton_(ui::Button::make(ui::ButtonType::Custom)) {
  cellLeftTextLab_->setFont(PLRegularFont(14));
  contentView().addSubview(cellLeftTextLab_);
  cellLeftTextLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.centerY().equalTo(contentView());
  });

  copyButton_->titleLabel().setFont(PLRegularFont(14));
  // 140, not the 145 of the theme green.
  copyButton_->setTitleColor(PLRGBColor(0, 186, 140, 1), ui::StateNormal);
  copyButton_->setTitle("复制", ui::StateNormal);
  contentView().addSubview(copyButton_);
  copyButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-15);
    make.centerY().equalTo(contentView());
  });
}

PLRequestStatusTableViewCell::~PLRequestStatusTableViewCell() = default;
