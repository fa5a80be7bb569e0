/*
 * Shifts the cells the base flow layout has already placed so that each line packs from the left;
 * only x changes. Both attribute queries align first, then hand over to the base, and aligned_
 * limits the work to one pass until prepareLayout or invalidateLayout clears it.
 */
#include "platform/ui/LeftAlignedFlowLayout.h"

#include <cmath>
#include <limits>

#include "platform/ui/CollectionView.h"

namespace ui {

void LeftAlignedFlowLayout::prepareLayout() {
  CollectionViewFlowLayout::prepareLayout();
  aligned_ = false;
  alignIfNeeded();
}

void LeftAlignedFlowLayout::invalidateLayout() {
  aligned_ = false;
  CollectionViewFlowLayout::invalidateLayout();
}

std::vector<LayoutAttributesPtr> LeftAlignedFlowLayout::layoutAttributesForElementsInRect(
    const Rect& rect) {
  alignIfNeeded();
  return CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
}

LayoutAttributesPtr LeftAlignedFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) {
  alignIfNeeded();
  return CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(indexPath);
}

void LeftAlignedFlowLayout::alignIfNeeded() {
  if (aligned_ || !collectionView() || scrollDirection != CollectionViewScrollDirection::Vertical)
    return;
  // Set before the base is queried, so a query that came back through the overrides would return
  // at once instead of recursing.
  aligned_ = true;
  const Size content = collectionViewContentSize();
  const Rect all(0, 0, std::max(content.width, collectionView()->bounds().size.width),
                 content.height + 1);
  auto attributes = CollectionViewFlowLayout::layoutAttributesForElementsInRect(all);
  // The flow gives attributes in section and item order, so a line is a run of cells of one
  // section sharing their vertical centre.
  int64_t section = -1;
  double lineCenter = std::numeric_limits<double>::quiet_NaN();
  double x = 0;
  for (auto& a : attributes) {
    if (a->category() != CollectionElementCategory::Cell) continue;
    const bool sameLine =
        a->indexPath.section == section && std::fabs(a->center().y - lineCenter) < 0.5;
    if (!sameLine) {
      section = a->indexPath.section;
      lineCenter = a->center().y;
      x = insetForSection(section).left;
    }
    // With a left inset of 16, spacing 8 and widths 50 and 70, the cells land at 16 and 74; a new
    // line or section starts again from its inset.
    a->frame.origin.x = x;
    x += a->frame.size.width + interitemSpacingForSection(section);
  }
}

}  // namespace ui
