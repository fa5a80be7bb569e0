#pragma once
// A vertical layout that places the items of section 0, of the sizes its delegate gives, left to
// right with exactly the minimum inter-item spacing between them, and starts a new line at the
// left inset when an item and one spacing after it no longer fit. Items of other sections get no
// place. The content size is the flow layout's for the same sizes, insets and spacings. Main
// thread only.
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"

// Adds nothing to the collection delegate: the layout asks it for each item's size.
class EqualSpaceFlowLayoutDelegate : public ui::CollectionViewDelegate {};

class PLPersonalEqualSpaceFlowLayout : public ui::CollectionViewFlowLayout {
 public:
  PLPersonalEqualSpaceFlowLayout();

  void setDelegate(std::weak_ptr<EqualSpaceFlowLayoutDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::vector<ui::LayoutAttributesPtr>& itemAttributes() const { return itemAttributes_; }

  void prepareLayout() override;
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(
      const ui::IndexPath& indexPath) override;
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(
      const ui::Rect& rect) override;
  bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) override;

 private:
  std::weak_ptr<EqualSpaceFlowLayoutDelegate> delegate_;
  std::vector<ui::LayoutAttributesPtr> itemAttributes_;
};
