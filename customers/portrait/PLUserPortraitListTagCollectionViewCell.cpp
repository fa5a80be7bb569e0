/*
 * Builds a chip whose single label is pinned to all four edges of the content, so the text decides
 * the chip's size; showTag then fills in the text and both colours.
 */
#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLUserPortraitListTagCollectionViewCell::PLUserPortraitListTagCollectionViewCell()
    : PLUserPortraitListTagCollectionViewCell(ui::Rect()) {}

PLUserPortraitListTagCollectionViewCell::PLUserPortraitListTagCollectionViewCell(
    const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont(PLFontNameType::regular, 10));
  contentView().addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(contentView()).insets({4, 8, 4, 8});
  });
}

// Writes the text, its colour and the background together on each call, so a reused chip carries
// nothing over from its last tag.
void PLUserPortraitListTagCollectionViewCell::showTag(const std::string& text, ui::Color colour) {
  cellNameLab_->setText(text);
  cellNameLab_->setTextColor(colour);
  contentView().setBackgroundColor(colour.withAlpha(0.1));
}
