/*
 * Builds a cell with one semibold label, centred vertically and inset by PLCommonMargin on both
 * sides, and registers the class for loading by name.
 */
#include "rectification/PLBatchRepairHeaderView.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// The pop-up passes this same text to ui::Nib::loadFirst, so the two names must change together.
ui::RegisterNib<PLBatchRepairHeaderView> PLBatchRepairHeaderViewNib("PLBatchRepairHeaderView");
}

PLBatchRepairHeaderView::PLBatchRepairHeaderView()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLBatchRepairHeaderView") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto& content = contentView();
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLSemiboldFont(15));
  titleLabel_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.centerY().equalTo(content);
  });
}

PLBatchRepairHeaderView::~PLBatchRepairHeaderView() = default;
