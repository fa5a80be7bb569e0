#pragma once
// A pill-shaped text cell: one centred label filling the content view, whose border is 1 point
// wide with corners of 16. The user of the cell sets the border colour, the content view's
// background and the label's colour. Not made from interface files. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLSwitchCityCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLSwitchCityCollectionViewCell();
  explicit PLSwitchCityCollectionViewCell(const ui::Rect& frame);

  ui::Label& cellContentLab() const { return *cellContentLab_; }
  void layoutSubviews() override;

 private:
  void build();
  std::shared_ptr<ui::Label> cellContentLab_;
};
