#pragma once
// Collection view layouts: a layout places the items and supplementary views (section headers
// and footers) of its collection view by answering layout attributes. The collection view asks
// prepareLayout() once after each invalidation (a reload, an update, invalidateLayout(), a
// bounds change the layout asks for), then the content size and the attributes of the elements
// in its visible rectangle. Custom layouts derive from CollectionViewLayout or from the flow
// layout. Main thread only.
//
// The flow layout fills lines in the scroll direction: items of the item size (or the
// delegate's size) separated by at least the inter-item spacing, lines separated by the line
// spacing, each section inside its insets and between its header and footer of their reference
// sizes. As on the platform, a line of several items is spread over the whole width (the first
// at the start, the last at the end) and a line of one item is centred; items are centred across
// their line.
//
// Self-sizing cells: with a non-zero estimatedItemSize, an item starts at the delegate's size or
// the estimate, and the cell's fitting size replaces it once the collection view has shown and
// measured that cell (CollectionView measures what it shows, then prepares the layout again). A
// reload, an update or a change of width measures again.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

namespace ui {

class CollectionView;

inline constexpr const char* kCollectionElementKindSectionHeader =
    "UICollectionElementKindSectionHeader";
inline constexpr const char* kCollectionElementKindSectionFooter =
    "UICollectionElementKindSectionFooter";

enum class CollectionElementCategory { Cell, SupplementaryView, DecorationView };

// Where one element goes; layouts keep and change them.
class CollectionViewLayoutAttributes final : public os::Object {
 public:
  static std::shared_ptr<CollectionViewLayoutAttributes> forCell(const IndexPath& indexPath);
  static std::shared_ptr<CollectionViewLayoutAttributes> forSupplementaryView(
      const std::string& kind, const IndexPath& indexPath);

  CollectionElementCategory category() const { return category_; }
  // The kind of a supplementary view ("" for a cell).
  const std::string& representedElementKind() const { return kind_; }
  Size size() const { return frame.size; }
  Point center() const { return frame.center(); }

  IndexPath indexPath;
  Rect frame;
  double alpha = 1;
  bool hidden = false;
  int zIndex = 0;
  AffineTransform transform;

 private:
  CollectionElementCategory category_ = CollectionElementCategory::Cell;
  std::string kind_;
};

using LayoutAttributesPtr = std::shared_ptr<CollectionViewLayoutAttributes>;

class CollectionViewLayout : public os::Object {
 public:
  // The collection view using this layout (nullptr before it is given to one).
  CollectionView* collectionView() const { return collectionView_; }

  virtual void prepareLayout() {}
  virtual std::vector<LayoutAttributesPtr> layoutAttributesForElementsInRect(const Rect& rect) {
    (void)rect;
    return {};
  }
  // What layoutAttributesForElementsInRect answers, read in place until the layout next
  // changes: a layout that keeps its answer as a list it owns can hand out that list itself
  // instead of a copy of every pointer in it. It may leave out elements that do not meet the
  // rectangle. The default keeps the answer in `scratch`.
  virtual std::span<const LayoutAttributesPtr> layoutAttributesInRect(
      const Rect& rect, std::vector<LayoutAttributesPtr>& scratch);
  virtual LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    (void)indexPath;
    return nullptr;
  }
  virtual LayoutAttributesPtr layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const IndexPath& indexPath) {
    (void)kind, (void)indexPath;
    return nullptr;
  }
  virtual Size collectionViewContentSize() { return {}; }
  // Whether a change of the collection view's bounds (size or offset) needs a new preparation.
  virtual bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds);
  // Self-sizing: whether the cell shown at the path is to be measured, and the size it needs
  // (answers whether that changed the layout, which the collection view then prepares again).
  virtual bool wantsFittingSize(const IndexPath& indexPath) {
    (void)indexPath;
    return false;
  }
  virtual bool takeFittingSize(const IndexPath& indexPath, Size size) {
    (void)indexPath, (void)size;
    return false;
  }
  // The collection view prepares the layout again before its next layout pass.
  virtual void invalidateLayout();

 private:
  friend class CollectionView;
  CollectionView* collectionView_ = nullptr;
};

enum class CollectionViewScrollDirection { Vertical, Horizontal };

class CollectionViewFlowLayout : public CollectionViewLayout {
 public:
  Size itemSize{50, 50};
  // Non-zero: cells size themselves, starting from this estimate.
  Size estimatedItemSize;
  double minimumLineSpacing = 10;
  double minimumInteritemSpacing = 10;
  EdgeInsets sectionInset;
  Size headerReferenceSize;
  Size footerReferenceSize;
  CollectionViewScrollDirection scrollDirection = CollectionViewScrollDirection::Vertical;

  void prepareLayout() override;
  std::vector<LayoutAttributesPtr> layoutAttributesForElementsInRect(const Rect& rect) override;
  LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
  LayoutAttributesPtr layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const IndexPath& indexPath) override;
  Size collectionViewContentSize() override;
  bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) override;
  void invalidateLayout() override;
  bool wantsFittingSize(const IndexPath& indexPath) override;
  bool takeFittingSize(const IndexPath& indexPath, Size size) override;

  // The values for a section: the collection view delegate's answers, else the properties.
  Size sizeForItem(const IndexPath& indexPath);
  EdgeInsets insetForSection(int64_t section);
  double lineSpacingForSection(int64_t section);
  double interitemSpacingForSection(int64_t section);
  Size headerSizeForSection(int64_t section);
  Size footerSizeForSection(int64_t section);

 private:
  // Computes the flow's own attributes when they are stale (a subclass that overrides
  // prepareLayout without calling it still gets the flow's answers).
  void computeIfNeeded();
  bool selfSizing() const;
  bool computed_ = false;
  std::vector<LayoutAttributesPtr> cells_;
  // Per cell, where its line starts and ends along the scroll direction: both only grow from one
  // cell to the next, so a rectangle's cells are found by a binary search.
  std::vector<std::pair<double, double>> cellLines_;
  std::vector<LayoutAttributesPtr> supplementaries_;
  Size contentSize_;
  double preparedWidth_ = -1;
  // Sizes measured from the cells shown since the last invalidation.
  std::map<IndexPath, Size> fitted_;
};

}  // namespace ui
