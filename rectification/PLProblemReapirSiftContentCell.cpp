/*
 * Lays out a table row with a 20 by 20 choice mark on the left and one text label beside it, both
 * centred vertically; the text and the chosen state are not set here.
 */
#include "rectification/PLProblemReapirSiftContentCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLProblemReapirSiftContentCell> PLProblemReapirSiftContentCellNib(
    "PLProblemReapirSiftContentCell");
}

PLProblemReapirSiftContentCell::PLProblemReapirSiftContentCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLProblemReapirSiftContentCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  selectButton_ = std::make_shared<PLRightAnimationButton>();
  // The row takes the tap; the mark only shows the choice.
  selectButton_->setUserInteractionEnabled(false);
  content.addSubview(selectButton_);
  contentLb_ = std::make_shared<ui::Label>();
  contentLb_->setFont(PLRegularFont(15));
  contentLb_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(contentLb_);
  // Both views are already in the content view at this point, as constraints between views need a
  // common ancestor.
  selectButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{20, 20});
  });
  // The label starts 30 points after the mark's left edge: 20 for the mark and 10 of space. The
  // negative offset insets its right edge.
  contentLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(selectButton_->rightAnchor()).offset(10);
    make.centerY().equalTo(content);
    make.right().equalTo(content).offset(-PLCommonMargin);
  });
}

PLProblemReapirSiftContentCell::~PLProblemReapirSiftContentCell() = default;
