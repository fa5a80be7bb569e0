#pragma once
// One like on the likes page: the liker's round head image with a white ring and a soft shadow,
// and the name under it. Not made from interface files. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLRankingListLikeCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLRankingListLikeCollectionViewCell();

  ui::ImageView& userHeaderImgView() const { return *userHeaderImgView_; }
  ui::Label& userNameLab() const { return *userNameLab_; }
  // Lays the avatar out at once and rounds it to half its height.
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> userHeaderImgView_;
  std::shared_ptr<ui::Label> userNameLab_;
};
