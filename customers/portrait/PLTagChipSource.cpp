#include "customers/portrait/PLTagChipSource.h"

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "ui/style/PLConstants.h"

PLTagChipSource::PLTagChipSource(const std::vector<std::string>& tags, std::string identifier,
                                 Colour colour)
    : tags_(tags), identifier_(std::move(identifier)), colour_(std::move(colour)) {}

int64_t PLTagChipSource::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(tags_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLTagChipSource::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLUserPortraitListTagCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(identifier_, indexPath));
  const int64_t i = indexPath.item();
  const std::string tag =
      i >= 0 && i < static_cast<int64_t>(tags_.size()) ? tags_[static_cast<size_t>(i)] : "";
  if (cell) cell->showTag(tag, colour_ ? colour_(tag) : PLThemeGreenColor());
  return cell;
}
