#include "order_centre/PLHomeOrderCenterExcellFlowLayout.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionView.h"

PLHomeOrderCenterExcellFlowLayout::PLHomeOrderCenterExcellFlowLayout() = default;

void PLHomeOrderCenterExcellFlowLayout::prepareLayout() {
  OS_ASSERT_MAIN_THREAD();
  ui::CollectionView* view = collectionView();
  const int64_t sections = view ? view->numberOfSections() : 0;
  itemAttributes_.clear();
  if (sections == 0) {
    yMaxPoint_ = kRowHeight;
    return;
  }
  // Sections run on in the same sheet: each restarts at column 0 but not on a new row.
  double y = 0;
  for (int64_t s = 0; s < sections; ++s) {
    double x = 0;
    const int64_t items = view->numberOfItemsInSection(s);
    itemAttributes_.reserve(itemAttributes_.size() + static_cast<size_t>(items));
    for (int64_t j = 0; j < items; ++j) {
      const double w = j % itemRowCount_ == 0 ? firstItemWidth_ : otherItemWidth_;
      auto attributes = ui::CollectionViewLayoutAttributes::forCell(ui::IndexPath::forItem(j, s));
      attributes->frame = ui::Rect(x, y, w, kRowHeight);
      if (xMaxPoint_ < x + w) xMaxPoint_ = x + w;
      itemAttributes_.push_back(std::move(attributes));
      if (j % itemRowCount_ == itemRowCount_ - 1) {
        y += kRowHeight;
        x = 0;
      } else {
        x += w;
      }
    }
  }
  yMaxPoint_ = y + kRowHeight;
}

std::vector<ui::LayoutAttributesPtr>
PLHomeOrderCenterExcellFlowLayout::layoutAttributesForElementsInRect(const ui::Rect&) {
  return itemAttributes_;
}

std::span<const ui::LayoutAttributesPtr> PLHomeOrderCenterExcellFlowLayout::layoutAttributesInRect(
    const ui::Rect& rect, std::vector<ui::LayoutAttributesPtr>&) {
  // Rows only go down the list (a section goes on in the row where the last one ended), and every
  // item is one row high: the items near the rectangle are found by a binary search, with a row's
  // margin either side for edges and rounding.
  const std::span<const ui::LayoutAttributesPtr> all(itemAttributes_);
  const double top = rect.minY() - kRowHeight, bottom = rect.maxY() + kRowHeight;
  const auto first = std::partition_point(
      all.begin(), all.end(), [&](const auto& a) { return a->frame.origin.y + kRowHeight < top; });
  const auto last = std::partition_point(
      first, all.end(), [&](const auto& a) { return a->frame.origin.y <= bottom; });
  return all.subspan(static_cast<size_t>(first - all.begin()), static_cast<size_t>(last - first));
}

ui::Size PLHomeOrderCenterExcellFlowLayout::collectionViewContentSize() {
  return {xMaxPoint_, yMaxPoint_};
}

bool PLHomeOrderCenterExcellFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect&) {
  // Frames do not depend on the bounds: a scroll step needs no new pass.
  return false;
}
