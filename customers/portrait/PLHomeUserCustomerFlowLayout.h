#pragma once
// The caching flow layout of the tag collections: one prepare pass (after the platform flow
// layout's own) lays out every section as a header, rows of items that wrap at the screen width,
// and a footer, and keeps the attributes; the single-element queries and the content size answer
// from that pass. What the collection shows is still placed by the platform flow layout (the
// rectangle query is not overridden). A pass runs after each reload or width change, never while
// scrolling. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

// Gives the layout the size of each item.
class PLHomeUserCustomerFlowLayoutDelegate {
 public:
  virtual ~PLHomeUserCustomerFlowLayoutDelegate() = default;
  virtual ui::Size sizeForItem(const ui::IndexPath& indexPath) = 0;
};

class PLHomeUserCustomerFlowLayout : public ui::CollectionViewFlowLayout {
 public:
  // Height of the item laid out last; kept from one pass to the next.
  double itemHeight() const { return itemHeight_; }
  void setItemHeight(double h) { itemHeight_ = h; }
  // The running offset during a pass, the content height after it.
  double yPointHeight() const { return yPointHeight_; }
  void setYPointHeight(double y) { yPointHeight_ = y; }
  // Not owned: the tag collection owns this layout and is its delegate. Without one every item
  // is 0 x 0 and steps by the spacings.
  PLHomeUserCustomerFlowLayoutDelegate* delegate() const { return delegate_; }
  void setDelegate(PLHomeUserCustomerFlowLayoutDelegate* delegate) { delegate_ = delegate; }
  const std::vector<ui::LayoutAttributesPtr>& attributesCache() const { return attributesCache_; }
  void setAttributesCache(std::vector<ui::LayoutAttributesPtr> c) {
    attributesCache_ = std::move(c);
  }
  const std::vector<ui::LayoutAttributesPtr>& supplementaryCache() const {
    return supplementaryCache_;
  }
  void setSupplementaryCache(std::vector<ui::LayoutAttributesPtr> c) {
    supplementaryCache_ = std::move(c);
  }
  const std::vector<ui::LayoutAttributesPtr>& footerCache() const { return footerCache_; }
  void setFooterCache(std::vector<ui::LayoutAttributesPtr> c) { footerCache_ = std::move(c); }

  void prepareLayout() override;
  // The item's attributes at its position in the pass's order; none outside it.
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(
      const ui::IndexPath& indexPath) override;
  // The section's header for the header kind, its footer for any other kind.
  ui::LayoutAttributesPtr layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const ui::IndexPath& indexPath) override;
  // The screen width by the content height of the last pass.
  ui::Size collectionViewContentSize() override;

 private:
  double itemHeight_ = 0;
  double yPointHeight_ = 0;
  PLHomeUserCustomerFlowLayoutDelegate* delegate_ = nullptr;
  std::vector<ui::LayoutAttributesPtr> attributesCache_;
  std::vector<ui::LayoutAttributesPtr> supplementaryCache_;
  std::vector<ui::LayoutAttributesPtr> footerCache_;
};
