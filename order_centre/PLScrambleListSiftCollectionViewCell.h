#pragma once
// One tab of the filter strip: a flag icon, the title (cut in the middle when too long) and the
// open/closed arrow. The strip sets the title and the arrow each time it hands the tab out.
// Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLScrambleListSiftCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLScrambleListSiftCollectionViewCell();
  explicit PLScrambleListSiftCollectionViewCell(const ui::Rect& frame);

  ui::ImageView& iconImgView() const { return *iconImgView_; }
  ui::Label& contentLab() const { return *contentLab_; }
  ui::ImageView& rightImgView() const { return *rightImgView_; }

 private:
  void buildLayout();

  std::shared_ptr<ui::ImageView> iconImgView_;
  std::shared_ptr<ui::Label> contentLab_;
  std::shared_ptr<ui::ImageView> rightImgView_;
};
