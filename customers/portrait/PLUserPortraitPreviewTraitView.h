#pragma once
// The preview's trait block: "性格特征" over green chips of the customer's traits, wrapped at the
// collection's width, over a grey separator. Its height follows its chips: the collection is the
// header (43) plus 22 for the first row and 28 for every further one, the block 26 more. The
// chips' widths are measured from the texts when the traits are reloaded, so the height never
// waits for the collection's layout. Built in code only. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomeUserCustomerFlowLayout.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/View.h"

class PLUserPortraitPreviewTraitView : public ui::View,
                                       public PLHomeUserCustomerFlowLayoutDelegate {
 public:
  explicit PLUserPortraitPreviewTraitView(const ui::Rect& frame = ui::Rect());
  ~PLUserPortraitPreviewTraitView() override;

  ui::CollectionView* itemView() const { return itemView_.get(); }
  const std::vector<std::string>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::string> traits) { listDatas_ = std::move(traits); }
  // Each chip's width (text + 16), in item order, as last measured.
  const std::vector<double>& itemSizeWidthCache() const { return itemSizeWidthCache_; }
  void setItemSizeWidthCache(std::vector<double> widths) {
    itemSizeWidthCache_ = std::move(widths);
  }

  // Drops the empty traits, shows the chips and sets the height.
  void reloadTraits();
  // The chips' height at the collection's width: 22 for the first row, 28 for each further one.
  double traitsHeight(const std::vector<std::string>& traits) const;
  ui::Size sizeForItem(const ui::IndexPath& indexPath) override;
  // The collection's height (the block is 26 more).
  double itemViewHeight() const;
  ui::Size intrinsicContentSize() const override;

  // A chip's text width in the chip font.
  static double chipTextWidth(const std::string& text);

 private:
  class Source;
  friend class Source;

  std::shared_ptr<PLHomeUserCustomerFlowLayout> layout_;
  std::shared_ptr<ui::CollectionView> itemView_;
  std::vector<std::string> listDatas_;
  std::vector<double> itemSizeWidthCache_;
  std::shared_ptr<Source> source_;
  ui::ConstraintPtr heightConstraint_;
};
