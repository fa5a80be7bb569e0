#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLBatchRecheckChooseFloorCell> PLBatchRecheckChooseFloorCellNib(
    "PLBatchRecheckChooseFloorCell");
}

PLBatchRecheckChooseFloorCell::PLBatchRecheckChooseFloorCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLBatchRecheckChooseFloorCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  checkMarkButton_ = std::make_shared<PLRightAnimationButton>();
  label_ = std::make_shared<ui::Label>();
  label_->setFont(PLRegularFont(15));
  label_->setTextColor(PLColorFromHex("#333333"));
  rightMarkButton_ = ui::Button::make(ui::ButtonType::Custom);
  contentView().addSubview(checkMarkButton_);
  contentView().addSubview(label_);
  contentView().addSubview(rightMarkButton_);
  checkMarkButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{20, 20});
  });
  rightMarkButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{44, 44});
  });
  label_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(checkMarkButton_->rightAnchor()).offset(10);
    make.centerY().equalTo(contentView());
    make.right().equalTo(rightMarkButton_->leftAnchor()).offset(-10);
  });
}

PLBatchRecheckChooseFloorCell::~PLBatchRecheckChooseFloorCell() = default;

ui::Label& PLBatchRecheckChooseFloorCell::label() const {
  return *label_;
}
PLRightAnimationButton& PLBatchRecheckChooseFloorCell::checkMarkButton() const {
  return *checkMarkButton_;
}
ui::Button& PLBatchRecheckChooseFloorCell::rightMarkButton() const {
  return *rightMarkButton_;
}
