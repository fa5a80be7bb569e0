/*
 * Places items left to right in rows, section after section, by moving one running offset down
 * through header, rows and footer. prepareLayout does the measuring and fills three caches; the
 * queries below only look things up in them or return the final offset. The lookups are right only
 * while the collection view reports the same counts as during the pass.
 */
#include "customers/portrait/PLHomeUserCustomerFlowLayout.h"

#include "platform/ui/CollectionView.h"
#include "ui/style/PLConstants.h"

void PLHomeUserCustomerFlowLayout::prepareLayout() {
  ui::CollectionViewFlowLayout::prepareLayout();
  // Reset before the collection view is checked, so a layout without one has no elements and a
  // content height of 0.
  footerCache_.clear();
  attributesCache_.clear();
  supplementaryCache_.clear();
  yPointHeight_ = 0;
  ui::CollectionView* cv = collectionView();
  if (!cv) return;
  const int64_t sections = cv->numberOfSections();
  const double screenWidth = PLScreenWidth();
  for (int64_t s = 0; s < sections; ++s) {
    auto header = ui::CollectionViewLayoutAttributes::forSupplementaryView(
        ui::kCollectionElementKindSectionHeader, {s, 0});
    header->frame =
        ui::Rect(0, yPointHeight_, headerReferenceSize.width, headerReferenceSize.height);
    yPointHeight_ += headerReferenceSize.height;
    supplementaryCache_.push_back(header);

    double x = 0;
    const int64_t items = cv->numberOfItemsInSection(s);
    for (int64_t i = 0; i < items; ++i) {
      auto item = ui::CollectionViewLayoutAttributes::forCell({s, i});
      ui::Size size = delegate_ ? delegate_->sizeForItem({s, i}) : ui::Size{};
      // The offset is the top of the current row. At a screen width of 375, chips 150, 150 and 100
      // wide start at x 0, 150 and, since 300 + 100 exceeds 375, 0 on the next row; an exact fit
      // stays. The last row's height is added after the loop.
      if (x + size.width > screenWidth) {
        yPointHeight_ += delegate_ ? size.height : minimumLineSpacing;
        x = 0;
      }
      itemHeight_ = size.height;
      item->frame = ui::Rect(x, yPointHeight_, size.width, size.height);
      attributesCache_.push_back(item);
      x += delegate_ ? size.width : minimumInteritemSpacing;
    }
    // An empty section still takes the height of the item laid out last.
    yPointHeight_ += itemHeight_;

    auto footer = ui::CollectionViewLayoutAttributes::forSupplementaryView(
        ui::kCollectionElementKindSectionFooter, {s, 0});
    if (footerReferenceSize.width == 0) yPointHeight_ += 5;
    footer->frame = ui::Rect(0, yPointHeight_, screenWidth, footerReferenceSize.height);
    footerCache_.push_back(footer);
    yPointHeight_ += footerReferenceSize.height;
  }
}

ui::LayoutAttributesPtr PLHomeUserCustomerFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  ui::CollectionView* cv = collectionView();
  if (!cv || indexPath.item() < 0) return nullptr;
  int64_t position = indexPath.item();
  // Turns section and item into one flat index: with 3 items in section 0, {1, 2} becomes 2 + 3 =
  // 5.
  for (int64_t s = 0; s < indexPath.section; ++s) position += cv->numberOfItemsInSection(s);
  if (position >= static_cast<int64_t>(attributesCache_.size())) return nullptr;
  return attributesCache_[static_cast<size_t>(position)];
}

ui::LayoutAttributesPtr PLHomeUserCustomerFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const ui::IndexPath& indexPath) {
  const auto& cache =
      kind == ui::kCollectionElementKindSectionHeader ? supplementaryCache_ : footerCache_;
  if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(cache.size()))
    return nullptr;
  // The pass pushes one header and one footer per section in order, so the section number is the
  // index.
  return cache[static_cast<size_t>(indexPath.section)];
}

ui::Size PLHomeUserCustomerFlowLayout::collectionViewContentSize() {
  return {PLScreenWidth(), yPointHeight_};
}
