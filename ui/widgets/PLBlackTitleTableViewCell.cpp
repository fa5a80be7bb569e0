#include "ui/widgets/PLBlackTitleTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLBlackTitleTableViewCell> PLBlackTitleTableViewCellNib(
    "PLBlackTitleTableViewCell");
}

PLBlackTitleTableViewCell::PLBlackTitleTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLBlackTitleTableViewCell") {
  blackTitle_ = std::make_shared<ui::Label>();
  blackTitle_->setFont(PLRegularFont(16));
  blackTitle_->setTextColor(PLColorFromHex(PLBlackHex));
  contentView().addSubview(blackTitle_);
  blackTitle_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.centerY().equalTo(contentView());
  });
}

PLBlackTitleTableViewCell::~PLBlackTitleTableViewCell() = default;
