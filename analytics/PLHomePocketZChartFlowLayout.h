#pragma once
// The layout of the dashboards' bar charts: one row of bars, 40 points apart, each as high as the
// collection view, scrolling sideways. A marked first or last bar gets 50 points more room beside
// it for its value bubble, and the marked bar lies above the others. Section 0 only; every pass
// starts afresh, and any change of the visible bounds runs a new one. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

class PLHomePocketZChartFlowLayout final : public ui::CollectionViewFlowLayout {
 public:
  PLHomePocketZChartFlowLayout();

  // The running x of a pass; after it, the content width.
  double xPoint() const { return xPoint_; }
  // The height of every bar: the collection view's height at the last pass.
  double yPoint() const { return yPoint_; }
  // The marked bar, -1 for none; takes effect at the next pass (reload after setting it).
  std::int64_t indexSelectValue() const { return indexSelectValue_; }
  void setIndexSelectValue(std::int64_t index) { indexSelectValue_ = index; }
  const std::vector<ui::LayoutAttributesPtr>& attributeArray() const { return attributeArray_; }

  void prepareLayout() override;
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(
      const ui::Rect& rect) override;
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(
      const ui::IndexPath& indexPath) override;
  ui::Size collectionViewContentSize() override;
  bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) override;

 private:
  double xPoint_ = 0;
  double yPoint_ = 0;
  std::int64_t indexSelectValue_ = -1;
  std::vector<ui::LayoutAttributesPtr> attributeArray_;
};
