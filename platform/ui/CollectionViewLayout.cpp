/*
 * Places cells, headers and footers in lines along the scroll direction and keeps the result until
 * it is marked stale. One pass over the sections fills the cell list, a parallel list of line
 * extents, the supplementary list and the content size; the queries run that pass first if the
 * result is stale, then read from it. Section values come from the delegate when it answers, else
 * from the layout's properties. Measured cell sizes come back through takeFittingSize, which drops
 * the flow but keeps the measurements, while invalidateLayout drops both.
 */
#include "platform/ui/CollectionViewLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CollectionView.h"

namespace ui {

// ---- Attributes ----

std::shared_ptr<CollectionViewLayoutAttributes> CollectionViewLayoutAttributes::forCell(
    const IndexPath& indexPath) {
  auto a = std::make_shared<CollectionViewLayoutAttributes>();
  a->indexPath = indexPath;
  return a;
}

std::shared_ptr<CollectionViewLayoutAttributes>
CollectionViewLayoutAttributes::forSupplementaryView(const std::string& kind,
                                                     const IndexPath& indexPath) {
  auto a = std::make_shared<CollectionViewLayoutAttributes>();
  a->indexPath = indexPath;
  a->category_ = CollectionElementCategory::SupplementaryView;
  a->kind_ = kind;
  return a;
}

// ---- Layout ----

std::span<const LayoutAttributesPtr> CollectionViewLayout::layoutAttributesInRect(
    const Rect& rect, std::vector<LayoutAttributesPtr>& scratch) {
  // The returned span points into the caller's vector, so it holds only while that vector is alive
  // and unchanged.
  scratch = layoutAttributesForElementsInRect(rect);
  return scratch;
}

bool CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) {
  (void)newBounds;
  return false;
}

void CollectionViewLayout::invalidateLayout() {
  if (collectionView_) collectionView_->layoutDidInvalidate();
}

// ---- Flow layout ----

bool CollectionViewFlowLayout::selfSizing() const {
  // Both dimensions must be positive: an estimate of 100 by 0 leaves self-sizing off.
  return estimatedItemSize.width > 0 && estimatedItemSize.height > 0;
}

Size CollectionViewFlowLayout::sizeForItem(const IndexPath& p) {
  // A measured size wins over the delegate, whose size is only the starting point for a
  // self-sizing cell.
  if (auto it = fitted_.find(p); it != fitted_.end()) return it->second;
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto s = d->sizeForItemAtIndexPath(*cv, *this, p)) return *s;
  return selfSizing() ? estimatedItemSize : itemSize;
}

bool CollectionViewFlowLayout::wantsFittingSize(const IndexPath& p) {
  // Once a size is stored for the path, the cell is not measured again until invalidateLayout
  // clears the map.
  return selfSizing() && !fitted_.count(p);
}

bool CollectionViewFlowLayout::takeFittingSize(const IndexPath& p, Size size) {
  if (!selfSizing()) return false;
  // Read before the new size is stored: sizeForItem looks in the measured sizes first, so
  // afterwards it would return the new size and no change would ever be seen.
  Size before = sizeForItem(p);
  // Stored even when it equals the old size, so that wantsFittingSize stops asking for this path.
  fitted_[p] = size;
  if (before == size) return false;
  // Only the flow is recomputed: the measured sizes stay.
  computed_ = false;
  return true;
}

EdgeInsets CollectionViewFlowLayout::insetForSection(int64_t section) {
  // With no collection view, no live delegate or no answer from it, the property applies; the
  // other section getters fall back the same way.
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto v = d->insetForSectionAtIndex(*cv, *this, section)) return *v;
  return sectionInset;
}

double CollectionViewFlowLayout::lineSpacingForSection(int64_t section) {
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto v = d->minimumLineSpacingForSectionAtIndex(*cv, *this, section)) return *v;
  return minimumLineSpacing;
}

double CollectionViewFlowLayout::interitemSpacingForSection(int64_t section) {
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto v = d->minimumInteritemSpacingForSectionAtIndex(*cv, *this, section)) return *v;
  return minimumInteritemSpacing;
}

Size CollectionViewFlowLayout::headerSizeForSection(int64_t section) {
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto v = d->referenceSizeForHeaderInSection(*cv, *this, section)) return *v;
  return headerReferenceSize;
}

Size CollectionViewFlowLayout::footerSizeForSection(int64_t section) {
  CollectionView* cv = collectionView();
  if (cv)
    if (auto d = cv->delegate().lock())
      if (auto v = d->referenceSizeForFooterInSection(*cv, *this, section)) return *v;
  return footerReferenceSize;
}

void CollectionViewFlowLayout::invalidateLayout() {
  // Both are reset before the base class notifies the collection view, so a query made in response
  // would not read the old flow.
  computed_ = false;
  fitted_.clear();
  CollectionViewLayout::invalidateLayout();
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) {
  // Lines depend on the width (or the height, scrolling sideways), not on the offset.
  bool vertical = scrollDirection == CollectionViewScrollDirection::Vertical;
  // The stored value is the height when scrolling sideways. After preparing at a width of 320,
  // scrolling vertically at that width answers false and a change to 480 answers true. Its initial
  // -1 matches no real extent.
  return (vertical ? newBounds.width() : newBounds.height()) != preparedWidth_;
}

void CollectionViewFlowLayout::prepareLayout() {
  computed_ = false;
  computeIfNeeded();
}

void CollectionViewFlowLayout::computeIfNeeded() {
  if (computed_) return;
  // Set before the work, so a delegate that queries the layout during the pass gets the lists as
  // filled so far instead of starting the pass again without end.
  computed_ = true;
  cells_.clear();
  cellLines_.clear();
  supplementaries_.clear();
  contentSize_ = {};
  CollectionView* cv = collectionView();
  if (!cv) return;
  bool vertical = scrollDirection == CollectionViewScrollDirection::Vertical;
  EdgeInsets adjusted = cv->adjustedContentInset();
  // Work in (along, across): along the lines' direction of growth is the scroll direction.
  double extent = vertical ? cv->bounds().width() - adjusted.left - adjusted.right
                           : cv->bounds().height() - adjusted.top - adjusted.bottom;
  preparedWidth_ = vertical ? cv->bounds().width() : cv->bounds().height();
  // Maps line coordinates to a rectangle: across is x and along is y when scrolling vertically,
  // and the reverse when scrolling sideways.
  auto rect = [vertical](double across, double along, double acrossSize, double alongSize) {
    return vertical ? Rect(across, along, acrossSize, alongSize)
                    : Rect(along, across, alongSize, acrossSize);
  };
  auto acrossOf = [vertical](Size s) { return vertical ? s.width : s.height; };
  auto alongOf = [vertical](Size s) { return vertical ? s.height : s.width; };

  // As sizeForItem answers, with the delegate looked up once for the whole pass rather than per
  // item.
  const auto delegate = cv->delegate().lock();
  const Size plainSize = selfSizing() ? estimatedItemSize : itemSize;
  // Must keep the order of sizeForItem (measured, delegate, default), because takeFittingSize
  // compares against that method to decide whether the flow is out of date.
  auto sizeOf = [&](const IndexPath& p) {
    if (!fitted_.empty())
      if (auto it = fitted_.find(p); it != fitted_.end()) return it->second;
    if (delegate)
      if (auto size = delegate->sizeForItemAtIndexPath(*cv, *this, p)) return *size;
    return plainSize;
  };

  double along = 0;
  int64_t sections = cv->numberOfSections();
  for (int64_t s = 0; s < sections; ++s) {
    EdgeInsets in = insetForSection(s);
    double leadIn = vertical ? in.left : in.top, trailIn = vertical ? in.right : in.bottom;
    double startIn = vertical ? in.top : in.left, endIn = vertical ? in.bottom : in.right;
    double lineSpacing = lineSpacingForSection(s), itemSpacing = interitemSpacingForSection(s);

    Size header = headerSizeForSection(s);
    // A header with no thickness gets no attributes, so looking it up later gives nullptr.
    if (alongOf(header) > 0) {
      auto a = CollectionViewLayoutAttributes::forSupplementaryView(
          kCollectionElementKindSectionHeader, {s, 0});
      // Headers and footers span the full extent; the section's insets apply to its items only.
      a->frame = rect(0, along, extent, alongOf(header));
      supplementaries_.push_back(a);
      along += alongOf(header);
    }
    along += startIn;

    double available = extent - leadIn - trailIn;
    int64_t items = cv->numberOfItemsInSection(s);
    std::vector<std::pair<IndexPath, Size>> line;
    bool firstLine = true;
    // Places the pending items as one line and advances along. Spacing goes before each line but
    // the section's first, so none trails the last line, and a section without items adds no line
    // at all.
    auto flush = [&] {
      if (line.empty()) return;
      if (!firstLine) along += lineSpacing;
      firstLine = false;
      double lineThickness = 0, used = 0;
      for (auto& [p, size] : line) {
        lineThickness = std::max(lineThickness, alongOf(size));
        used += acrossOf(size);
      }
      // Several items spread over the whole line; one item is centred.
      double gap = line.size() > 1 ? (available - used) / static_cast<double>(line.size() - 1) : 0;
      // With 300 available, three items of 80 leave 60, so the gap is 30 and they start 0, 110 and
      // 220 past the inset. A lone item of 80 starts 110 past it.
      double across = leadIn + (line.size() == 1 ? (available - used) / 2 : 0);
      for (auto& [p, size] : line) {
        auto a = CollectionViewLayoutAttributes::forCell(p);
        // An item thinner than its line is centred in it: 30 in a line of 50 is shifted by 10.
        a->frame = rect(across, along + (lineThickness - alongOf(size)) / 2, acrossOf(size),
                        alongOf(size));
        cells_.push_back(a);
        // Pushed together with the cell, since the rectangle query uses one index for both lists.
        // The line's extent is stored, not the cell's, because centred cells of mixed thickness
        // would not have ordered starts.
        cellLines_.emplace_back(along, along + lineThickness);
        across += acrossOf(size) + gap;
      }
      along += lineThickness;
      line.clear();
    };
    double filled = 0;
    for (int64_t i = 0; i < items; ++i) {
      IndexPath p{s, i};
      Size size = sizeOf(p);
      double needed = line.empty() ? acrossOf(size) : filled + itemSpacing + acrossOf(size);
      // An empty line takes an item of whatever size, so an oversized one gets its own line. With
      // 320 available, items of 100 and spacing of 10 need 100, 210, then 320, which fits; a
      // fourth would need 430 and wraps. The small tolerance keeps rounding from wrapping an exact
      // fit.
      if (!line.empty() && needed > available + 1e-9) {
        flush();
        needed = acrossOf(size);
      }
      line.push_back({p, size});
      filled = needed;
    }
    // The loop flushes only when an item does not fit, so the last line is still pending here.
    flush();
    along += endIn;

    Size footer = footerSizeForSection(s);
    if (alongOf(footer) > 0) {
      auto a = CollectionViewLayoutAttributes::forSupplementaryView(
          kCollectionElementKindSectionFooter, {s, 0});
      a->frame = rect(0, along, extent, alongOf(footer));
      supplementaries_.push_back(a);
      along += alongOf(footer);
    }
  }
  // The extent across already excludes the adjusted content insets, and the length along does not
  // include them.
  contentSize_ = vertical ? Size{extent, along} : Size{along, extent};
}

std::vector<LayoutAttributesPtr> CollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const Rect& r) {
  computeIfNeeded();
  std::vector<LayoutAttributesPtr> out;
  // Tested one by one, as a section has at most a header and a footer. They come before the cells
  // in the answer, whatever their position.
  for (auto& a : supplementaries_)
    if (a->frame.intersects(r)) out.push_back(a);
  const bool vertical = scrollDirection == CollectionViewScrollDirection::Vertical;
  const double from = vertical ? r.minY() : r.minX();
  const double to = vertical ? r.maxY() : r.maxX();
  // The first line ending after the rectangle's start, up to the first starting after its end.
  auto first = std::partition_point(cellLines_.begin(), cellLines_.end(),
                                    [&](const auto& line) { return line.second < from; });
  // For lines at 0-50, 60-110 and 120-170 and a rectangle from 55 to 115, the search skips the
  // first, the loop tests the second and stops at the third. The frame test then drops cells of a
  // line that lie outside the rectangle.
  for (auto it = first; it != cellLines_.end() && it->first <= to; ++it) {
    const auto& a = cells_[static_cast<std::size_t>(it - cellLines_.begin())];
    if (a->frame.intersects(r)) out.push_back(a);
  }
  return out;
}

LayoutAttributesPtr CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) {
  computeIfNeeded();
  // A linear search; a path that is not in the flow gives nullptr.
  for (auto& a : cells_)
    if (a->indexPath == indexPath) return a;
  return nullptr;
}

LayoutAttributesPtr CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& indexPath) {
  computeIfNeeded();
  // Only the section is compared: a section has one view of each kind, stored under item 0, so the
  // item asked for does not matter.
  for (auto& a : supplementaries_)
    if (a->representedElementKind() == kind && a->indexPath.section == indexPath.section) return a;
  return nullptr;
}

Size CollectionViewFlowLayout::collectionViewContentSize() {
  computeIfNeeded();
  return contentSize_;
}

}  // namespace ui
