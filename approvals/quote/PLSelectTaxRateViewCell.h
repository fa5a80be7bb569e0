#pragma once
// One rate capsule of the tax-rate chooser: a bordered, rounded label as large as the item (40 x
// 28 on windows narrower than 570 points, 50 x 32 otherwise). Made in code only. Main thread
// only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLSelectTaxRateViewCell : public ui::CollectionViewCell {
 public:
  PLSelectTaxRateViewCell();

  ui::Label& cellNameLab() const { return *cellNameLab_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
