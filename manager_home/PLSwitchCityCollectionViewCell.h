#pragma once
// A pill-shaped text cell: one centred label filling the content view, whose border is 1 point
// wide with corners of 16. Its two looks: normal (grey text and border on white) and current (all
// in the theme green, on a pale green). Not made from interface files. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLSwitchCityCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLSwitchCityCollectionViewCell();
  explicit PLSwitchCityCollectionViewCell(const ui::Rect& frame);

  ui::Label& cellContentLab() const { return *cellContentLab_; }
  // The current look, or the normal one; a reused cell takes one or the other every time.
  void showAsCurrent(bool current);
  void layoutSubviews() override;

 private:
  void build();
  std::shared_ptr<ui::Label> cellContentLab_;
};
