#include "ui/widgets/PLWaterFlowLayout.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Screen.h"

namespace {

double greatest(const std::vector<float>& columns) {
  return columns.empty() ? 0 : *std::max_element(columns.begin(), columns.end());
}

}  // namespace

void PLWaterFlowLayout::prepareLayout() {
  OS_ASSERT_MAIN_THREAD();
  ui::CollectionViewLayout::prepareLayout();
  columnHeightArray_.clear();
  attrsArray_.clear();
  ui::CollectionView* view = collectionView();
  if (!view) return;
  preparedWidth_ = view->bounds().width();
  const int64_t sections = view->numberOfSections();
  const double screenWidth = ui::Screen::main().bounds().size.width;
  for (int64_t s = 0; s < sections; ++s) {
    const double start = sectionStart(s);
    const double header = headerHeightInSection(s);
    const ui::EdgeInsets insets = edgeInsetsInSection(s);
    if (header > 0) {
      auto attrs = ui::CollectionViewLayoutAttributes::forSupplementaryView(
          ui::kCollectionElementKindSectionHeader, ui::IndexPath::forItem(0, s));
      attrs->frame = ui::Rect(0, start, screenWidth, header);
      attrsArray_.push_back(attrs);
    }
    // A count below one would leave nowhere to put an item.
    const int64_t columns = std::max<int64_t>(1, columnCountInSection(s));
    columnHeightArray_.emplace_back(static_cast<size_t>(columns),
                                    static_cast<float>(start + header + insets.top));
    const int64_t items = view->numberOfItemsInSection(s);
    for (int64_t i = 0; i < items; ++i)
      attrsArray_.push_back(layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(i, s)));
    auto& bottoms = columnHeightArray_.back();
    if (insets.bottom > 0)
      for (float& b : bottoms) b = static_cast<float>(b + insets.bottom);
    const double footer = footerHeightInSection(s);
    if (footer > 0) {
      auto attrs = ui::CollectionViewLayoutAttributes::forSupplementaryView(
          ui::kCollectionElementKindSectionFooter, ui::IndexPath::forItem(0, s));
      attrs->frame = ui::Rect(0, greatest(bottoms), screenWidth, footer);
      attrsArray_.push_back(attrs);
      for (float& b : bottoms) b = static_cast<float>(b + footer);
    }
  }
}

std::vector<ui::LayoutAttributesPtr> PLWaterFlowLayout::layoutAttributesForElementsInRect(
    const ui::Rect&) {
  return attrsArray_;
}

ui::LayoutAttributesPtr PLWaterFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const int64_t s = indexPath.section;
  if (s < 0 || static_cast<size_t>(s) >= columnHeightArray_.size()) return nullptr;
  auto& bottoms = columnHeightArray_[static_cast<size_t>(s)];
  const auto n = static_cast<int64_t>(bottoms.size());
  const double cm = columnMarginInSection(s);
  const double rm = rowMarginInSection(s);
  const ui::EdgeInsets insets = edgeInsetsInSection(s);

  size_t column = 0;
  for (size_t c = 1; c < bottoms.size(); ++c)
    if (bottoms[c] < bottoms[column]) column = c;
  const double frameWidth = collectionView() ? collectionView()->frame().size.width : 0;
  const double width = (frameWidth - insets.left - insets.right - cm * static_cast<double>(n - 1)) /
                       static_cast<double>(n);
  auto owner = delegate_.lock();
  const double height = owner ? owner->waterfallFlowLayout(*this, indexPath, width) : 0;
  const double sectionTop = sectionStart(s) + headerHeightInSection(s) + insets.top;
  const double bottom = bottoms[column];
  const double top = bottom == sectionTop ? bottom : bottom + rm;

  auto attrs = ui::CollectionViewLayoutAttributes::forCell(indexPath);
  attrs->frame =
      ui::Rect(insets.left + (width + cm) * static_cast<double>(column), top, width, height);
  bottoms[column] = static_cast<float>(top + height);
  return attrs;
}

ui::LayoutAttributesPtr PLWaterFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const ui::IndexPath& indexPath) {
  if (kind != ui::kCollectionElementKindSectionHeader &&
      kind != ui::kCollectionElementKindSectionFooter)
    return nullptr;
  for (const auto& attrs : attrsArray_)
    if (attrs->representedElementKind() == kind && attrs->indexPath.section == indexPath.section)
      return attrs;
  return nullptr;
}

ui::Size PLWaterFlowLayout::collectionViewContentSize() {
  if (columnHeightArray_.empty()) return {0, 0};
  return {0, greatest(columnHeightArray_.back())};
}

bool PLWaterFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) {
  return newBounds.width() != preparedWidth_;
}

double PLWaterFlowLayout::sectionStart(int64_t section) const {
  if (section <= 0 || static_cast<size_t>(section) > columnHeightArray_.size()) return 0;
  return greatest(columnHeightArray_[static_cast<size_t>(section - 1)]);
}

double PLWaterFlowLayout::headerHeightInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->heightForHeaderInSection(*this, section).value_or(0) : 0;
}

double PLWaterFlowLayout::footerHeightInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->heightForFooterInSection(*this, section).value_or(0) : 0;
}

int64_t PLWaterFlowLayout::columnCountInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->columnCountInSection(*this, section).value_or(3) : 3;
}

double PLWaterFlowLayout::columnMarginInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->columnMarginInSection(*this, section).value_or(10) : 10;
}

double PLWaterFlowLayout::rowMarginInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->rowMarginInSection(*this, section).value_or(10) : 10;
}

ui::EdgeInsets PLWaterFlowLayout::edgeInsetsInSection(int64_t section) {
  auto owner = delegate_.lock();
  const ui::EdgeInsets fallback{10, 0, 10, 0};
  return owner ? owner->edgeInsetsInSection(*this, section).value_or(fallback) : fallback;
}
