/*
 * Lays out one fixed row once, in the constructor: icon and name are placed from the left, the
 * figure from the right, and the subviews' contents are left to the user of the cell.
 */
#include "analytics/PLPocketZServerPropertyTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLPocketZServerPropertyTableViewCell::PLPocketZServerPropertyTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)),
      cellImgView_(std::make_shared<ui::ImageView>()),
      cellNameLab_(std::make_shared<ui::Label>()),
      cellContentLab_(std::make_shared<ui::Label>()) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::whiteColor());
  ui::View& content = contentView();

  content.addSubview(cellImgView_);
  cellImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 32});
    // The icon spans 12 to 44 from the left, so the name, 2 further on, starts at 46.
    make.top().left().equalTo(content).offset(12);
  });

  cellNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cellImgView_->rightAnchor()).offset(2);
    make.top().equalTo(content).offset(18);
  });

  // Hidden, yet still part of the layout: the figure's right edge is tied to this arrow's left
  // edge, so removing the arrow would leave the figure without its horizontal position.
  auto next = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  next->setHidden(true);
  content.addSubview(next);
  next->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
  });

  cellContentLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
  content.addSubview(cellContentLab_);
  cellContentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(20);
    make.right().equalTo(next->leftAnchor()).offset(-4);
  });
}
