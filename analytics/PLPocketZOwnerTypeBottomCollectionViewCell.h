#pragma once
// A text row of the owner-type legend: the type's name and count at the left, its share at the
// right. The chart sets both texts each time it hands the cell out. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLPocketZOwnerTypeBottomCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLPocketZOwnerTypeBottomCollectionViewCell()
      : PLPocketZOwnerTypeBottomCollectionViewCell(ui::Rect()) {}
  explicit PLPocketZOwnerTypeBottomCollectionViewCell(const ui::Rect& frame);

  ui::Label& cellLeftLab() const { return *cellLeftLab_; }
  ui::Label& cellRightLab() const { return *cellRightLab_; }

 private:
  std::shared_ptr<ui::Label> cellLeftLab_;
  std::shared_ptr<ui::Label> cellRightLab_;
};
