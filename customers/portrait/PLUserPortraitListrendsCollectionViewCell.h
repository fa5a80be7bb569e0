#pragma once
// One card of the portrait's trends: the order's name, its number and the time of its latest
// event, with the repair picture over the card's top right corner. The card sets its shadow on
// every layout pass. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLUserPortraitListrendsCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLUserPortraitListrendsCollectionViewCell();
  explicit PLUserPortraitListrendsCollectionViewCell(const ui::Rect& frame);

  ui::View& bgView() const { return *bgView_; }
  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellCodeNumberLab() const { return *cellCodeNumberLab_; }
  ui::Label& cellTimeLab() const { return *cellTimeLab_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellCodeNumberLab_;
  std::shared_ptr<ui::Label> cellTimeLab_;
};
