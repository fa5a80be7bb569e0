#include "missions/detail/views/PLMissionPhonePopCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionPhonePopCell> PLMissionPhonePopCellNib("PLMissionPhonePopCell");

std::shared_ptr<ui::Label> addLabel(ui::View& content, double size, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(size));
  label->setTextColor(PLColorFromHex(hex));
  content.addSubview(label);
  return label;
}
}  // namespace

PLMissionPhonePopCell::PLMissionPhonePopCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionPhonePopCell") {
  ui::View& content = contentView();
  phoneNumberLbael_ = addLabel(content, 16, "#333333");
  phoneNumberLbael_->setTextAlignment(ui::TextAlignment::Center);
  phoneNumberLbael_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.centerY().equalTo(content);
  });
  roomFulllNameLable_ = addLabel(content, 15, "#333333");
  roomFulllNameLable_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.top().equalTo(content).offset(8);
  });
  nameLable_ = addLabel(content, 13, PLGray999Hex);
  nameLable_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.top().equalTo(roomFulllNameLable_->bottomAnchor()).offset(4);
  });
}

PLMissionPhonePopCell::~PLMissionPhonePopCell() = default;
