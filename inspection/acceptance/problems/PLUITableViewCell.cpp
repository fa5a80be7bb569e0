/*
 * Builds the whole cell in the constructor: one label with no line limit, pinned to all four sides
 * of the content view.
 */
#include "inspection/acceptance/problems/PLUITableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLUITableViewCell::PLUITableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("PingFangSC-Regular", 17));
  titleLab_->setTextColor(PLColorFromHex(std::string("#333333")));
  titleLab_->setNumberOfLines(0);
  contentView().addSubview(titleLab_);
  // The negative offsets point inwards, so the row is the text's height plus 20 points.
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(contentView()).offset(10);
    make.bottom().equalTo(contentView()).offset(-10);
    make.left().equalTo(contentView()).offset(20);
    make.right().equalTo(contentView()).offset(-20);
  });
}
