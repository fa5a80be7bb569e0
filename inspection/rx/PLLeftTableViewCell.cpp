/*
 * Shows its selected state through font and background alone, with setSelected as the one place
 * that sets both.
 */
#include "inspection/rx/PLLeftTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLLeftTableViewCell::PLLeftTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  // The built-in selection look is off, since setSelected draws its own.
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  lab_ = std::make_shared<ui::Label>();
  lab_->setTextColor(PLColorFromHex(std::string("#333333")));
  lab_->setNumberOfLines(0);
  contentView().addSubview(lab_);
  lab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(20);
    make.right().equalTo(contentView()).offset(-5);
    // Together with the centring this keeps 5 points free above and below: a label 40 high needs a
    // cell of at least 50.
    make.top().greaterThanOrEqualTo(contentView()).offset(5);
    make.centerY().equalTo(contentView());
  });
  // Gives a new cell its font and background; lab_ must exist by now.
  setSelected(false);
}

void PLLeftTableViewCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
  lab_->setFont(PLFontNamed(selected ? "PingFangSC-Semibold" : "PingFangSC-Regular", 14));
  contentView().setBackgroundColor(
      PLColorFromHex(std::string(selected ? PLGrayF5Hex : PLWhiteHex)));
}
