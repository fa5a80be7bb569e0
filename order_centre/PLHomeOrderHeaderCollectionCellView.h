#pragma once
// A column title of the statistics header row, centred on light grey, with a warning mark just
// right of the title that the screen shows on the one column it explains. The screen sets the
// text, the mark and the title's centring. Built in code only. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLHomeOrderHeaderCollectionCellView final : public ui::CollectionViewCell {
 public:
  PLHomeOrderHeaderCollectionCellView();
  explicit PLHomeOrderHeaderCollectionCellView(const ui::Rect& frame);

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::ImageView& infoImg() const { return *infoImg_; }

 private:
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::ImageView> infoImg_;
};
