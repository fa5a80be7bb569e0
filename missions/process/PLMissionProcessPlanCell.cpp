/*
 * Builds a plan row from two labels, wrapping text on the left and right-aligned hours centred on
 * the row, and registers the class under its reuse identifier so that a table can load it by nib
 * name.
 */
#include "missions/process/PLMissionProcessPlanCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionProcessPlanCell> PLMissionProcessPlanCellNib(
    PLMissionProcessPlanCell::kIdentifier);
}

PLMissionProcessPlanCell::PLMissionProcessPlanCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  technologyName_ = std::make_shared<ui::Label>();
  technologyName_->setFont(PLRegularFont(14));
  technologyName_->setTextColor(PLColorFromHex("#333333"));
  technologyName_->setNumberOfLines(0);
  content.addSubview(technologyName_);
  technologyName_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    // The right margin is 130 - 15 = 115, which with the 15 on the left takes kTextInset off the
    // row's width. The hours label needs the same 115 (100 wide plus 15), so a change to one must
    // follow in the other.
    make.right().equalTo(content).offset(-(kTextInset - 15));
    make.top().equalTo(content).offset(10);
    make.bottom().equalTo(content).offset(-10);
  });
  number_ = std::make_shared<ui::Label>();
  number_->setFont(PLRegularFont(14));
  number_->setTextColor(PLColorFromHex(PLGray666Hex));
  number_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(number_);
  number_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
    make.width().equalTo(100);
  });
}

PLMissionProcessPlanCell::~PLMissionProcessPlanCell() = default;
