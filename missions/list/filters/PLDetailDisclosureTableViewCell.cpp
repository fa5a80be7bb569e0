/*
 * Registers the row under its class name and builds it in code: a title of fixed width, and a
 * detail label that takes the width left over.
 */
#include "missions/list/filters/PLDetailDisclosureTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// The object stands at namespace scope, so its constructor does the registering and the users of
// the cell have no call to make.
ui::RegisterNib<PLDetailDisclosureTableViewCell> PLDetailDisclosureTableViewCellNib(
    "PLDetailDisclosureTableViewCell");
}

PLDetailDisclosureTableViewCell::PLDetailDisclosureTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLDetailDisclosureTableViewCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  auto& content = contentView();
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLSemiboldFont(15));
  titleLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.centerY().equalTo(content);
    make.width().equalTo(110);
  });
  detailLabel_ = std::make_shared<ui::Label>();
  detailLabel_->setFont(PLRegularFont(14));
  detailLabel_->setTextColor(PLColorFromHex("#999999"));
  detailLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(detailLabel_);
  detailLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Both edges are pinned, so the width follows the cell: the title runs from 15 to 125, and the
    // detail from 135 to 5 points before the right edge.
    make.left().equalTo(titleLabel_->rightAnchor()).offset(10);
    make.right().equalTo(content).offset(-5);
    make.centerY().equalTo(content);
  });
}

PLDetailDisclosureTableViewCell::~PLDetailDisclosureTableViewCell() = default;
