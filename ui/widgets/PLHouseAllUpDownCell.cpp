/*
 * Builds a table row in code: a 20 by 20 icon pinned to the left and a title beside it, both
 * centred vertically. The registration ties the class to its name, under which the menu first
 * tries to load it before falling back on this constructor.
 */
#include "ui/widgets/PLHouseAllUpDownCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseAllUpDownCell> PLHouseAllUpDownCellNib("PLHouseAllUpDownCell");
}

PLHouseAllUpDownCell::PLHouseAllUpDownCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLHouseAllUpDownCell") {
  imgView_ = std::make_shared<ui::ImageView>();
  imgView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  label_ = std::make_shared<ui::Label>();
  label_->setFont(PLRegularFont(14));
  label_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(imgView_);
  contentView().addSubview(label_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{20, 20});
  });
  // The title hangs off the icon's right edge, so moving the icon moves the title; the right-hand
  // pin stops it 10 points before the row's end.
  label_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(imgView_->rightAnchor()).offset(10);
    make.right().equalTo(contentView()).offset(-10);
    make.centerY().equalTo(contentView());
  });
}

PLHouseAllUpDownCell::~PLHouseAllUpDownCell() = default;
