#pragma once
// A legend item of the dashboards' ring charts: a colour bar along the left edge that marks the
// selected item, an icon, the category's name, its owner count under the name and its share at
// the right. The chart sets every text, image, colour and the selected look each time it hands
// the cell out. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLHomePocketAgeCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLHomePocketAgeCollectionViewCell() : PLHomePocketAgeCollectionViewCell(ui::Rect()) {}
  explicit PLHomePocketAgeCollectionViewCell(const ui::Rect& frame);

  ui::View& leftTipView() const { return *leftTipView_; }
  ui::ImageView& leftTipImgView() const { return *leftTipImgView_; }
  ui::Label& ownerLab() const { return *ownerLab_; }
  ui::Label& ownerNumberLab() const { return *ownerNumberLab_; }
  ui::Label& ownerPersentLab() const { return *ownerPersentLab_; }
  ui::View& topLineView() const { return *topLineView_; }

  // Shows a share (0 ... 1) in `ownerPersentLab` as "33.3 %": the figure and the blank in the
  // larger digits font, the percent sign in the label's own.
  void showShare(float share);

 private:
  std::shared_ptr<ui::View> leftTipView_;
  std::shared_ptr<ui::ImageView> leftTipImgView_;
  std::shared_ptr<ui::Label> ownerLab_;
  std::shared_ptr<ui::Label> ownerNumberLab_;
  std::shared_ptr<ui::Label> ownerPersentLab_;
  std::shared_ptr<ui::View> topLineView_;
};
