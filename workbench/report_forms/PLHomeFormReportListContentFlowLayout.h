#pragma once
// The report grid's layout: sections are the grid's rows, items its columns. Every cell gets the
// one size `itemCellSize`, row under row without gaps or wrapping, so the grid scrolls both ways;
// the content is as wide as the last row and as high as all rows. Every bounds change prepares
// the layout again, and every question for a rectangle answers every cell (the collection view
// keeps views only for the visible ones). No text is measured. Main thread only.
#include <span>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

class PLHomeFormReportListContentFlowLayout : public ui::CollectionViewFlowLayout {
 public:
  PLHomeFormReportListContentFlowLayout();

  ui::Size itemCellSize() const { return itemCellSize_; }
  void setItemCellSize(ui::Size size) { itemCellSize_ = size; }
  // The attributes of every cell, rows in order, from the last pass.
  const std::vector<ui::LayoutAttributesPtr>& itemAttributes() const { return itemAttributes_; }
  // The content width and height found by the last pass.
  double maxXpoint() const { return maxXpoint_; }
  double maxYpoint() const { return maxYpoint_; }

  void prepareLayout() override;
  ui::Size collectionViewContentSize() override;
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(
      const ui::Rect& rect) final;
  // The collection view's own reading: the rows that meet the rectangle, in place, so that a
  // scroll step neither copies nor walks every cell of the grid.
  std::span<const ui::LayoutAttributesPtr> layoutAttributesInRect(
      const ui::Rect& rect, std::vector<ui::LayoutAttributesPtr>& scratch) final;
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(
      const ui::IndexPath& indexPath) override;
  bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) override;

 private:
  ui::Size itemCellSize_{79, 40};
  std::vector<ui::LayoutAttributesPtr> itemAttributes_;
  // Where each row's entries start in itemAttributes_, so an item is found without a search.
  std::vector<size_t> rowStarts_;
  // The row height of the last pass (the cell size may change before the next one).
  double rowHeight_ = 0;
  double maxXpoint_ = 0;
  double maxYpoint_ = 0;
};
