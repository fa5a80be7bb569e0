/*
 * Computes the frames of the whole row in prepareLayout and keeps them; the other overrides only
 * answer from that result. The running x doubles as the content width once the pass is over.
 */
#include "analytics/PLHomePocketZChartFlowLayout.h"

#include "platform/ui/CollectionView.h"

namespace {

// Equal to the item width set in the constructor, so neighbouring cells touch without overlapping.
constexpr double kBarStep = 40;
constexpr double kBubbleRoom = 50;

}  // namespace

PLHomePocketZChartFlowLayout::PLHomePocketZChartFlowLayout() {
  itemSize = {40, 300};
  sectionInset = {};
  minimumLineSpacing = 0;
  minimumInteritemSpacing = 0;
  estimatedItemSize = {};
  scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
}

void PLHomePocketZChartFlowLayout::prepareLayout() {
  ui::CollectionViewFlowLayout::prepareLayout();
  attributeArray_.clear();
  xPoint_ = 0;
  ui::CollectionView* chart = collectionView();
  yPoint_ = chart ? chart->frame().height() : 0;
  const std::int64_t count =
      chart && chart->numberOfSections() > 0 ? chart->numberOfItemsInSection(0) : 0;
  for (std::int64_t i = 0; i < count; ++i) {
    auto attributes = ui::CollectionViewLayoutAttributes::forCell({0, i});
    // Room before the first bar is added ahead of its frame, room after the last bar behind it.
    // With 3 bars, marking the first puts them at 50, 90 and 130; marking the last leaves them at
    // 0, 40 and 80. Both give a content width of 170. A single marked bar gets both: x 50, width
    // 140.
    if (i == 0 && indexSelectValue_ == 0) xPoint_ += kBubbleRoom;
    attributes->frame = ui::Rect(xPoint_, 0, itemSize.width, yPoint_);
    if (i == count - 1 && indexSelectValue_ == count - 1) xPoint_ += kBubbleRoom;
    xPoint_ += kBarStep;
    attributes->zIndex = i == indexSelectValue_ ? 1 : 0;
    attributeArray_.push_back(attributes);
  }
}

std::vector<ui::LayoutAttributesPtr>
PLHomePocketZChartFlowLayout::layoutAttributesForElementsInRect(const ui::Rect&) {
  // The rect is ignored: every bar is returned, on screen or not.
  return attributeArray_;
}

ui::LayoutAttributesPtr PLHomePocketZChartFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  const std::int64_t item = indexPath.item();
  if (indexPath.section != 0 || item < 0 ||
      item >= static_cast<std::int64_t>(attributeArray_.size()))
    return nullptr;
  return attributeArray_[static_cast<size_t>(item)];
}

ui::Size PLHomePocketZChartFlowLayout::collectionViewContentSize() {
  return {xPoint_, yPoint_};
}

bool PLHomePocketZChartFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect&) {
  return true;
}
