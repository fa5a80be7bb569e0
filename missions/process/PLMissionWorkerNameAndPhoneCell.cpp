/*
 * Builds a table row with a selection mark, a name and a phone number, and fills it from a worker
 * record. The constructor creates and places the elements once; setWorker can then run again each
 * time the row is reused. The mark mirrors the record and does not react to touches, so the
 * selection has to be changed in the record and shown by another setWorker call.
 */
#include "missions/process/PLMissionWorkerNameAndPhoneCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionWorkerNameAndPhoneCell> PLMissionWorkerNameAndPhoneCellNib(
    "PLMissionWorkerNameAndPhoneCell");
}

PLMissionWorkerNameAndPhoneCell::PLMissionWorkerNameAndPhoneCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  flagButton_ = std::make_shared<PLRightAnimationButton>();
  flagButton_->setUserInteractionEnabled(false);  // the row takes the tap
  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setFont(PLRegularFont(15));
  nameLabel_->setTextColor(PLColorFromHex("#333333"));
  phoneLabel_ = std::make_shared<ui::Label>();
  phoneLabel_->setFont(PLRegularFont(14));
  phoneLabel_->setTextColor(PLColorFromHex(PLGray999Hex));
  phoneLabel_->setTextAlignment(ui::TextAlignment::Right);
  // All three elements join the content view before the constraints are made, since views can be
  // constrained to each other only within a common parent.
  contentView().addSubview(flagButton_);
  contentView().addSubview(nameLabel_);
  contentView().addSubview(phoneLabel_);
  flagButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{20, 20});
  });
  phoneLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.width().equalTo(120);
  });
  // The name takes the width left by the fixed parts: 20 for the mark, 120 for the phone and two
  // gaps of 10. A row 375 wide leaves it 215 less both side margins.
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(flagButton_->rightAnchor()).offset(10);
    make.centerY().equalTo(contentView());
    make.right().equalTo(phoneLabel_->leftAnchor()).offset(-10);
  });
}

PLMissionWorkerNameAndPhoneCell::~PLMissionWorkerNameAndPhoneCell() = default;

// Writes all three elements on every call, with empty text for missing values, so nothing from the
// previous worker stays in a reused row.
void PLMissionWorkerNameAndPhoneCell::setWorker(const PLMissionMaintenanceWokersModel& worker) {
  nameLabel_->setText(worker.maintenanceName.value_or(""));
  phoneLabel_->setText(worker.maintenancePhone.value_or(""));
  flagButton_->setSelected(worker.isSelect);
}

ui::Label& PLMissionWorkerNameAndPhoneCell::nameLabel() const {
  return *nameLabel_;
}
ui::Label& PLMissionWorkerNameAndPhoneCell::phoneLabel() const {
  return *phoneLabel_;
}
PLRightAnimationButton& PLMissionWorkerNameAndPhoneCell::flagButton() const {
  return *flagButton_;
}
