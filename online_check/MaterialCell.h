#pragma once
// The thumbnail of one material in a position's grid: the picture or the video's first frame,
// a play mark over videos and a warning mark in the top-right corner of a material whose
// approval status is 2. Every configure sets all three again, so a reused cell keeps nothing of
// its previous material. Created by its grid only. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "storage/db/house/PLInspectMaterialModel.h"

class MaterialCell : public ui::CollectionViewCell {
 public:
  enum class CellType { picture, video };

  explicit MaterialCell(const ui::Rect& frame = ui::Rect());

  // The kind it was made as; the display follows the material.
  CellType type = CellType::picture;

  const std::shared_ptr<ui::ImageView>& coverImageView();
  const std::shared_ptr<ui::ImageView>& playIcon();
  const std::shared_ptr<ui::ImageView>& warningIcon();

  virtual void configure(const PLInspectMaterialModel& material);

 private:
  std::shared_ptr<ui::ImageView> coverImageView_;
  std::shared_ptr<ui::ImageView> playIcon_;
  std::shared_ptr<ui::ImageView> warningIcon_;
};
