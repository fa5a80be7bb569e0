/*
 * Lays out two labels on one line, with placeholder texts that stand until the owner of the cell
 * replaces them.
 */
#include "analytics/PLPocketZOwnerTypeBottomCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLPocketZOwnerTypeBottomCollectionViewCell::PLPocketZOwnerTypeBottomCollectionViewCell(
    const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
  cellLeftLab_ = std::make_shared<ui::Label>();
  cellLeftLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellLeftLab_->setTextColor(PLColorFromHex("999999"));
  cellLeftLab_->setText("租客 0人");
  content.addSubview(cellLeftLab_);
  // This label sets the line for both: the right one copies its top and height, so a change here
  // moves the two together. No constraint keeps them apart, so long texts could meet.
  cellLeftLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(27);
    make.top().equalTo(content).offset(8);
    make.height().equalTo(16);
  });

  cellRightLab_ = std::make_shared<ui::Label>();
  cellRightLab_->setFont(PLFont(PLFontNameType::regular, 12));
  // No text colour is set here, so this label keeps the default one.
  cellRightLab_->setText("0%");
  content.addSubview(cellRightLab_);
  cellRightLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*cellLeftLab_);
    make.height().equalTo(*cellLeftLab_);
    make.right().equalTo(content).offset(-15);
  });
}
