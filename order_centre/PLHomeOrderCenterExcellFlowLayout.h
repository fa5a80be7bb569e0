#pragma once
// The statistics grid's layout: five items to a row, the first 55 and the others 55 wide, every
// row 40 high, row under row, so the grid scrolls as one sheet. A pass runs on a reload or an
// invalidation, never on a scroll step, and every question for a rectangle answers every item
// (the collection view keeps views for the visible ones only). The content is as wide as the
// widest row seen so far and one row taller than the completed rows. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

class PLHomeOrderCenterExcellFlowLayout final : public ui::CollectionViewFlowLayout {
 public:
  static constexpr double kRowHeight = 40;

  PLHomeOrderCenterExcellFlowLayout();

  double firstItemWidth() const { return firstItemWidth_; }
  double otherItemWidth() const { return otherItemWidth_; }
  int64_t itemRowCount() const { return itemRowCount_; }
  const std::vector<ui::LayoutAttributesPtr>& itemAttributes() const { return itemAttributes_; }
  double xMaxPoint() const { return xMaxPoint_; }
  double yMaxPoint() const { return yMaxPoint_; }

  void prepareLayout() override;
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(
      const ui::Rect& rect) override;
  // The collection view's own reading: the rows near the rectangle, in place, so that a scroll
  // step neither copies nor walks the whole sheet.
  std::span<const ui::LayoutAttributesPtr> layoutAttributesInRect(
      const ui::Rect& rect, std::vector<ui::LayoutAttributesPtr>& scratch) override;
  ui::Size collectionViewContentSize() override;
  bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) override;

 private:
  const double firstItemWidth_ = 55;
  const double otherItemWidth_ = 55;
  const int64_t itemRowCount_ = 5;
  std::vector<ui::LayoutAttributesPtr> itemAttributes_;
  double xMaxPoint_ = 0;
  double yMaxPoint_ = 0;
};
