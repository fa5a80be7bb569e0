#pragma once
// A collection-view layout of equal-width items of varying height in columns: each item goes to
// the column that ends highest, section after section, between optional section headers and
// footers. The delegate gives the item heights and may give per-section column counts, gaps,
// insets and header and footer heights. Every frame is computed once per preparation, which the
// collection view asks for once after each invalidation. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewLayout.h"

class PLWaterFlowLayout;

// The optional messages answer std::nullopt when not implemented; the layout then takes its
// default.
class PLWaterFlowLayoutDelegate {
 public:
  virtual ~PLWaterFlowLayoutDelegate() = default;
  virtual double waterfallFlowLayout(PLWaterFlowLayout& layout, const ui::IndexPath& indexPath,
                                     double itemWidth) = 0;
  virtual std::optional<int64_t> columnCountInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> columnMarginInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> rowMarginInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<ui::EdgeInsets> edgeInsetsInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> heightForHeaderInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> heightForFooterInSection(PLWaterFlowLayout&, int64_t) {
    return std::nullopt;
  }
};

class PLWaterFlowLayout : public ui::CollectionViewLayout {
 public:
  std::weak_ptr<PLWaterFlowLayoutDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLWaterFlowLayoutDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // Every header, item and footer of the last preparation, in placement order.
  std::vector<ui::LayoutAttributesPtr>& attrsArray() { return attrsArray_; }
  // Per section, the bottom edge of every column (single precision, as the layout keeps them).
  std::vector<std::vector<float>>& columnHeightArray() { return columnHeightArray_; }

  void prepareLayout() override;
  // All of the last preparation's attributes, whatever the rectangle.
  std::vector<ui::LayoutAttributesPtr> layoutAttributesForElementsInRect(
      const ui::Rect& rect) override;
  // Places the next item of its section under the highest-ending column; the preparation calls
  // it in item order.
  ui::LayoutAttributesPtr layoutAttributesForItemAtIndexPath(
      const ui::IndexPath& indexPath) override;
  // The section's header or footer; other kinds give nothing.
  ui::LayoutAttributesPtr layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const ui::IndexPath& indexPath) override;
  // Width 0, height the greatest column bottom of the last section; (0, 0) without sections.
  ui::Size collectionViewContentSize() override;
  // Item widths follow the collection view's width: a new width prepares again, a scroll does not.
  bool shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) override;

  double headerHeightInSection(int64_t section);
  double footerHeightInSection(int64_t section);
  int64_t columnCountInSection(int64_t section);
  double columnMarginInSection(int64_t section);
  double rowMarginInSection(int64_t section);
  ui::EdgeInsets edgeInsetsInSection(int64_t section);

 private:
  // A section's values from the delegate, asked once per section.
  struct SectionMetrics {
    double start = 0;
    double header = 0;
    ui::EdgeInsets insets;
    int64_t columns = 1;
    double columnMargin = 0;
    double rowMargin = 0;
    double sectionTop = 0;  // where the columns begin: start + header + top inset
    double itemWidth = 0;   // from the collection view's frame width and the columns
  };
  SectionMetrics sectionMetrics(int64_t section, PLWaterFlowLayoutDelegate* owner);
  ui::LayoutAttributesPtr placeItem(const ui::IndexPath& indexPath, const SectionMetrics& metrics,
                                    PLWaterFlowLayoutDelegate* owner);
  // Where the section's content starts: the greatest bottom of the section before (0 for the
  // first).
  double sectionStart(int64_t section) const;
  std::weak_ptr<PLWaterFlowLayoutDelegate> delegate_;
  std::vector<ui::LayoutAttributesPtr> attrsArray_;
  std::vector<std::vector<float>> columnHeightArray_;
  double preparedWidth_ = -1;
};
