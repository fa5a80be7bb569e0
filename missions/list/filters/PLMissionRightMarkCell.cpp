/*
 * Registers the row under its class name and builds it in code, with the mark hidden until the
 * owner shows it.
 */
#include "missions/list/filters/PLMissionRightMarkCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// PLMissionPopTableView asks for the nib and dequeues the cell by this same text, so the names
// have to change together.
ui::RegisterNib<PLMissionRightMarkCell> PLMissionRightMarkCellNib("PLMissionRightMarkCell");
}

PLMissionRightMarkCell::PLMissionRightMarkCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionRightMarkCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setFont(PLRegularFont(14));
  nameLabel_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(nameLabel_);
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    // The name ends 50 points before the right edge and the mark starts 36 before it (16 wide, 20
    // from the edge), so 14 points stay free between them.
    make.right().equalTo(content).offset(-50);
    make.centerY().equalTo(content);
  });
  rightMark_ = std::make_shared<ui::ImageView>(ui::Image::named("online_confirmgreen"));
  rightMark_->setHidden(true);
  content.addSubview(rightMark_);
  rightMark_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-20);
    make.centerY().equalTo(content);
    make.width().height().equalTo(16);
  });
}

PLMissionRightMarkCell::~PLMissionRightMarkCell() = default;
