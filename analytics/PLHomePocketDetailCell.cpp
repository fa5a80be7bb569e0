/*
 * Sets up two grey-and-black labels pinned to the top corners of the row, which the owner of the
 * row fills through the accessors.
 */
#include "analytics/PLHomePocketDetailCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLHomePocketDetailCell::PLHomePocketDetailCell(ui::TableViewCellStyle style,
                                               const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  leftTextLab_ = std::make_shared<ui::Label>();
  leftTextLab_->setFont(PLFont(PLFontNameType::regular, 12));
  leftTextLab_->setTextColor(ui::Color::black());
  content.addSubview(leftTextLab_);
  // Only a corner is fixed, so the label takes its size from its text. Nothing ties the two labels
  // together: neither gives way when both texts are long.
  leftTextLab_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().equalTo(content); });
  rightTextLab_ = std::make_shared<ui::Label>();
  rightTextLab_->setFont(PLFont(PLFontNameType::regular, 12));
  rightTextLab_->setTextColor(PLColorFromHex("999999"));
  content.addSubview(rightTextLab_);
  rightTextLab_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.right().top().equalTo(content); });
}
