/*
 * Builds the header's single label with a fixed frame, so the title sits 15 to 35 points down
 * whatever height the collection gives the header.
 */
#include "customers/portrait/PLUserPortraitPreviewHeaderCollectionReusableView.h"

#include "ui/style/PLConstants.h"

PLUserPortraitPreviewHeaderCollectionReusableView::
    PLUserPortraitPreviewHeaderCollectionReusableView(const ui::Rect& frame)
    : ui::CollectionReusableView(frame) {
  cellHeaderLab_ = std::make_shared<ui::Label>(ui::Rect(0, 15, PLScreenWidth(), 20));
  cellHeaderLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  cellHeaderLab_->setText("性格特征");
  addSubview(cellHeaderLab_);
}
