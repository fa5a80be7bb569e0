#pragma once
// One tile of the board: its picture fills it; the title and, below it, the count sit at its
// top left in white. Main thread only.
#include <memory>

#include "inspection/acceptance/board/PLUIHeadModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLUIHomeHeadCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLUIHomeHeadCollectionViewCell();

  // The tile shown; nullptr shows a blank tile.
  const std::shared_ptr<PLUIHeadModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLUIHeadModel> model);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& accountLab() const { return *accountLab_; }
  ui::ImageView& backImgView() const { return *backImgView_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<PLUIHeadModel> model_;
  std::shared_ptr<ui::ImageView> backImgView_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> accountLab_;
};
