#pragma once
// A vertical flow layout whose lines start at the section's left inset and keep the inter-item
// spacing between items, instead of spreading a line over the whole width (tag and chip grids).
// Everything else, sizes, spacings, headers and footers, is the flow layout's. Main thread only.
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

namespace ui {

class LeftAlignedFlowLayout : public CollectionViewFlowLayout {
 public:
  void prepareLayout() override;
  std::vector<LayoutAttributesPtr> layoutAttributesForElementsInRect(const Rect& rect) override;
  LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
  void invalidateLayout() override;

 private:
  // Moves the flow's cell attributes to the left once per layout pass; aligning is idempotent.
  void alignIfNeeded();
  bool aligned_ = false;
};

}  // namespace ui
