/*
 * Places the items of section 0 from the left in wrapping lines with fixed gaps. prepareLayout()
 * computes the frames once, and the attribute queries answer from that cache.
 */
#include "workbench/PLPersonalEqualSpaceFlowLayout.h"

#include "platform/os/MainQueue.h"

PLPersonalEqualSpaceFlowLayout::PLPersonalEqualSpaceFlowLayout() {
  scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  minimumInteritemSpacing = 6;
  minimumLineSpacing = 6;
  sectionInset = ui::EdgeInsets{0, 15.5, 0, 15.5};
}

void PLPersonalEqualSpaceFlowLayout::prepareLayout() {
  OS_ASSERT_MAIN_THREAD();
  ui::CollectionViewFlowLayout::prepareLayout();
  auto* view = collectionView();
  const int64_t n = view && view->numberOfSections() > 0 ? view->numberOfItemsInSection(0) : 0;
  // Cleared before the early return, so a view that has become empty keeps no old frames.
  itemAttributes_.clear();
  itemAttributes_.reserve(n > 0 ? static_cast<size_t>(n) : 0);
  double y = sectionInset.top;
  double x = sectionInset.left;
  if (n < 1) return;
  auto delegate = delegate_.lock();
  const double s = minimumInteritemSpacing;
  // In a view 375 wide the limit is 359.5: items 100 wide start at 15.5, 121.5 and 227.5, and the
  // fourth wraps because 333.5 + 100 + 6 exceeds it.
  const double limit = view->bounds().width() - sectionInset.right;
  for (int64_t i = 0; i < n; ++i) {
    const ui::IndexPath path = ui::IndexPath::forItem(i, 0);
    ui::Size size = itemSize;
    // The delegate's size wins; without a delegate or an answer, itemSize applies.
    if (delegate)
      if (auto asked = delegate->sizeForItemAtIndexPath(*view, *this, path)) size = *asked;
    ui::Point origin;
    // The trailing spacing counts: an item stays on the line only with room for one after it.
    if (x + size.width + s > limit) {
      // The step down uses the height of the wrapping item, so lines rely on equal item heights.
      y = y + size.height + minimumLineSpacing;
      origin = {sectionInset.left, y};
      x = sectionInset.left + size.width + s;
    } else {
      origin = {x, y};
      x = x + size.width + s;
    }
    auto attributes = ui::CollectionViewLayoutAttributes::forCell(path);
    attributes->frame = ui::Rect(origin.x, origin.y, size.width, size.height);
    itemAttributes_.push_back(std::move(attributes));
  }
}

ui::LayoutAttributesPtr PLPersonalEqualSpaceFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  const auto n = indexPath.item();
  if (indexPath.section != 0 || n < 0 || static_cast<size_t>(n) >= itemAttributes_.size())
    return nullptr;
  return itemAttributes_[static_cast<size_t>(n)];
}

std::vector<ui::LayoutAttributesPtr>
PLPersonalEqualSpaceFlowLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) {
  std::vector<ui::LayoutAttributesPtr> inside;
  for (const auto& attributes : itemAttributes_)
    if (attributes->frame.intersects(rect)) inside.push_back(attributes);
  return inside;
}

bool PLPersonalEqualSpaceFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect&) {
  // Scrolling changes the bounds too, and the cached frames do not depend on the scroll position.
  return false;
}
