#include "workbench/report_forms/PLHomeFormReportListContentFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionView.h"

PLHomeFormReportListContentFlowLayout::PLHomeFormReportListContentFlowLayout() {
  sectionInset = {0, 0, 0, 0};
  itemSize = {79, 40};
  minimumLineSpacing = 0;
  minimumInteritemSpacing = 0;
  itemAttributes_.reserve(50);
}

void PLHomeFormReportListContentFlowLayout::prepareLayout() {
  OS_ASSERT_MAIN_THREAD();
  // The flow layout's own placement is not computed: every frame is set here, and the flow's
  // pass over all items would only be thrown away on each scroll step. The list is refilled in
  // place: its entries are taken up again, so a scroll step of a large grid allocates nothing.
  size_t used = 0;
  rowStarts_.clear();
  maxXpoint_ = 0;
  maxYpoint_ = 0;
  ui::CollectionView* view = collectionView();
  const int64_t rows = view ? view->numberOfSections() : 0;
  const double w = itemCellSize_.width;
  const double h = itemCellSize_.height;
  rowHeight_ = h;
  double y = 0;
  for (int64_t s = 0; s < rows; ++s) {
    rowStarts_.push_back(used);
    double x = 0;
    const int64_t items = view->numberOfItemsInSection(s);
    for (int64_t i = 0; i < items; ++i, ++used) {
      const auto path = ui::IndexPath::forItem(i, s);
      if (used == itemAttributes_.size())
        itemAttributes_.push_back(ui::CollectionViewLayoutAttributes::forCell(path));
      auto& attributes = *itemAttributes_[used];
      attributes.indexPath = path;
      attributes.frame = ui::Rect(x, y, w, h);
      x += w;
    }
    maxXpoint_ = x;
    y += h;
  }
  itemAttributes_.resize(used);
  maxYpoint_ = y;
}

ui::Size PLHomeFormReportListContentFlowLayout::collectionViewContentSize() {
  return {maxXpoint_, maxYpoint_};
}

std::vector<ui::LayoutAttributesPtr>
PLHomeFormReportListContentFlowLayout::layoutAttributesForElementsInRect(const ui::Rect&) {
  return itemAttributes_;
}

std::span<const ui::LayoutAttributesPtr>
PLHomeFormReportListContentFlowLayout::layoutAttributesInRect(
    const ui::Rect& rect, std::vector<ui::LayoutAttributesPtr>&) {
  const std::span<const ui::LayoutAttributesPtr> all(itemAttributes_);
  const double h = rowHeight_;
  const auto rows = static_cast<double>(rowStarts_.size());
  if (!(h > 0) || rowStarts_.empty()) return all;
  // Row s spans [s * h, (s + 1) * h]; a row's margin either side covers edges and rounding.
  const double first = std::clamp(std::floor(rect.minY() / h) - 1, 0.0, rows);
  const double last = std::clamp(std::ceil(rect.maxY() / h) + 1, 0.0, rows);
  if (!(first < last)) return {};
  const auto from = rowStarts_[static_cast<size_t>(first)];
  const auto to = static_cast<size_t>(last) < rowStarts_.size()
                      ? rowStarts_[static_cast<size_t>(last)]
                      : itemAttributes_.size();
  return all.subspan(from, to - from);
}

ui::LayoutAttributesPtr PLHomeFormReportListContentFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(rowStarts_.size()) ||
      indexPath.item() < 0)
    return nullptr;
  const auto section = static_cast<size_t>(indexPath.section);
  const size_t end =
      section + 1 < rowStarts_.size() ? rowStarts_[section + 1] : itemAttributes_.size();
  const size_t at = rowStarts_[section] + static_cast<size_t>(indexPath.item());
  return at < end ? itemAttributes_[at] : nullptr;
}

bool PLHomeFormReportListContentFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect&) {
  return true;
}
