/*
 * Lays out a cell with one text label in its centre and a small image hanging off the label's
 * right edge. Both constructors run the same building code, so the two views exist before an
 * accessor dereferences them.
 */
#include "order_centre/PLHomeOrderHeaderCollectionCellView.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLHomeOrderHeaderCollectionCellView::PLHomeOrderHeaderCollectionCellView()
    : PLHomeOrderHeaderCollectionCellView(ui::Rect()) {}

PLHomeOrderHeaderCollectionCellView::PLHomeOrderHeaderCollectionCellView(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  setBackgroundColor(PLRGBColor(245, 245, 245));
  ui::View& content = contentView();
  titleNameLab_ = std::make_shared<ui::Label>();
  titleNameLab_->setFont(PLRegularFont(12));
  titleNameLab_->setTextAlignment(ui::TextAlignment::Center);
  titleNameLab_->setTextColor(PLRGBColor(102, 102, 102));
  content.addSubview(titleNameLab_);
  titleNameLab_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.center().equalTo(content); });

  infoImg_ =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_home_orderCenter_header_warning"));
  content.addSubview(infoImg_);
  // Tied to the label instead of the cell, so the mark follows the text's edge as the title gets
  // longer or shorter.
  infoImg_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*titleNameLab_);
    make.left().equalTo(titleNameLab_->rightAnchor()).offset(1);
  });
}
