/*
 * Builds a row whose whole look follows its selection state: the constructor creates the label and
 * the tick view, and setSelected recolours the one and fills or empties the other.
 */
#include "inspection/rx/PLRightTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

PLRightTableViewCell::PLRightTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  // With the stock highlight off, setSelected alone shows the state.
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  contentView().setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  lab_ = std::make_shared<ui::Label>();
  lab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  lab_->setNumberOfLines(0);
  contentView().addSubview(lab_);
  lab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.right().equalTo(contentView()).offset(-40);
    make.centerY().equalTo(contentView());
  });
  // Measured from the screen, not the cell: 375 points put the tick at 235.
  const double width = ui::Screen::main().bounds().width();
  img_ = std::make_shared<ui::ImageView>(ui::Rect(width - 140, 15, 18, 18));
  contentView().addSubview(img_);
  // Must come last, since setSelected dereferences both views.
  setSelected(false);
}

void PLRightTableViewCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
  lab_->setTextColor(PLColorFromHex(std::string(selected ? "#333333" : "#666666")));
  img_->setImage(selected ? ui::Image::named("mission_rightMark_green") : nullptr);
}
