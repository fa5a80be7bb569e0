#pragma once
// The preview's preference block: one titled group of green chips per preference list. Its height
// is worked out on the global queue from copies of the lists and titles taken when the
// preferences are reloaded, and applied on the main queue; only the newest reload's height is
// applied, so a slow earlier computation never overwrites a later one. Built in code only. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomeUserCustomerFlowLayout.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/View.h"

class PLUserPortraitPreviewPreferenceView : public ui::View,
                                            public PLHomeUserCustomerFlowLayoutDelegate {
 public:
  explicit PLUserPortraitPreviewPreferenceView(const ui::Rect& frame = ui::Rect());
  ~PLUserPortraitPreviewPreferenceView() override;

  ui::CollectionView* itemView() const { return itemView_.get(); }
  const std::vector<std::vector<std::string>>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::vector<std::string>> lists) { listDatas_ = std::move(lists); }
  const std::vector<std::string>& listHeaderDatas() const { return listHeaderDatas_; }
  void setListHeaderDatas(std::vector<std::string> titles) { listHeaderDatas_ = std::move(titles); }

  // Shows the chips and sets the height a moment later, on the main queue.
  void reloadPreferences();
  ui::Size sizeForItem(const ui::IndexPath& indexPath) override;
  // The collection's height (the block is 26 more).
  double itemViewHeight() const;
  ui::Size intrinsicContentSize() const override;

  // Any thread: the collection's height for the lists and titles.
  static double preferencesHeight(const std::vector<std::vector<std::string>>& lists,
                                  size_t titles);
  // Any thread: a chip's width, its text's width raised to a whole point plus 16.
  static double chipWidth(const std::string& text);

 private:
  class Source;
  friend class Source;

  void applyHeight(double height, std::uint64_t round);

  std::shared_ptr<PLHomeUserCustomerFlowLayout> layout_;
  std::shared_ptr<ui::CollectionView> itemView_;
  std::vector<std::vector<std::string>> listDatas_;
  std::vector<std::string> listHeaderDatas_;
  std::shared_ptr<Source> source_;
  ui::ConstraintPtr heightConstraint_;
  // Counts the reloads; a height computed for an earlier one is dropped.
  std::uint64_t round_ = 0;
};
