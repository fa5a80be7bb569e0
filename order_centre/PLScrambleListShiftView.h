#pragma once
// A strip of equal-width filter tabs, 40 points high in every user: each tab shows its title and
// an arrow that turns green while its tab is open. A tap on a closed tab opens it (the strip is
// updated before the owner is told); a tap on the open tab tells the owner first and then closes
// it. The owner opens or closes its own drop-down and assigns -1 to clear the mark. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/View.h"

class PLScrambleListShiftView : public ui::View {
 public:
  using DidSelectItemBlock = std::function<void(int64_t index, bool selected)>;

  // Each tab is the frame's width divided by `showCount` wide and the frame's height high.
  PLScrambleListShiftView(const ui::Rect& frame, int64_t showCount);

  int64_t showCount() const { return showCount_; }
  void setShowCount(int64_t count);
  int64_t siftDidSelectIndex() const { return siftDidSelectIndex_; }
  void setSiftDidSelectIndex(int64_t index);
  const std::vector<std::string>& siftDataArrary() const { return siftDataArrary_; }
  void setSiftDataArrary(std::vector<std::string> titles);
  const DidSelectItemBlock& didSelectItemBlock() const { return didSelectItemBlock_; }
  void setDidSelectItemBlock(DidSelectItemBlock block) { didSelectItemBlock_ = std::move(block); }
  ui::CollectionView& siftCollectionView() const { return *siftCollectionView_; }
  ui::CollectionViewFlowLayout& siftCollectionFlawLayout() const {
    return *siftCollectionFlawLayout_;
  }

 private:
  class Source;
  friend class Source;

  void sizeTabs();
  std::shared_ptr<ui::CollectionViewCell> tabAt(ui::CollectionView& collectionView,
                                                const ui::IndexPath& indexPath);
  void didTapTab(int64_t item);

  int64_t showCount_;
  int64_t siftDidSelectIndex_ = -1;
  std::shared_ptr<ui::CollectionView> siftCollectionView_;
  std::vector<std::string> siftDataArrary_;
  std::shared_ptr<ui::CollectionViewFlowLayout> siftCollectionFlawLayout_;
  DidSelectItemBlock didSelectItemBlock_;
  std::shared_ptr<Source> source_;
};
