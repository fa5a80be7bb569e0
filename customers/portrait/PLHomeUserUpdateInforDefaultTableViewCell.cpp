/*
 * Builds the whole row once, in the constructor: a fixed-width name label, a wrapping
 * right-aligned text label beside it, and a thin line along the bottom edge. Both labels start
 * without text and are reached through the accessors. The second label is laid out against the
 * first, so the order of creation matters.
 */
#include "customers/portrait/PLHomeUserUpdateInforDefaultTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLHomeUserUpdateInforDefaultTableViewCell::PLHomeUserUpdateInforDefaultTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(17);
    make.left().equalTo(content).offset(15);
    make.width().equalTo(84);
    // Top and bottom are both pinned with a 17 point margin, so the label's height follows the
    // content view's height.
    make.bottom().equalTo(content).offset(-17);
  });

  cellContLab_ = std::make_shared<ui::Label>();
  cellContLab_->setFont(PLFont(PLFontNameType::regular, 14));
  cellContLab_->setTextColor(PLRGBColor(102, 102, 102));
  cellContLab_->setNumberOfLines(0);
  cellContLab_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(cellContLab_);
  cellContLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(17);
    make.right().equalTo(content).offset(-15);
    make.bottom().equalTo(content).offset(-17);
    // The name label must already be in the content view here, because this constraint uses its
    // right edge. The name ends at 15 + 84 = 99, so this text starts at 99 + 23 = 122.
    make.left().equalTo(cellNameLab_->rightAnchor()).offset(23);
  });

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLLightGrayBackgroundColor());
  content.addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

PLHomeUserUpdateInforDefaultTableViewCell::~PLHomeUserUpdateInforDefaultTableViewCell() = default;
