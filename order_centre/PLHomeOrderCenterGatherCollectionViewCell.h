#pragma once
// A figure of the statistics grid: one engineer's value of one column, centred, with light grey
// lines along its bottom and right edges so the grid reads as a ruled sheet. Built in code only.
// Main thread only.
#include <cstdint>
#include <memory>

#include "order_centre/PLOrderCenterStatisticsTotalModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLHomeOrderCenterGatherCollectionViewCell final : public ui::CollectionViewCell {
 public:
  PLHomeOrderCenterGatherCollectionViewCell();
  explicit PLHomeOrderCenterGatherCollectionViewCell(const ui::Rect& frame);

  ui::Label& cellNameLab() const { return *cellNameLab_; }

  // Shows column `index` mod 5 of the row: the three counts, then the close rate and the
  // satisfaction as percentages. A negative index shows nothing.
  void configure(const PLOrderCenterStatisticsTotalModel& model, int64_t index);

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::View> cellBotomLine_;
  std::shared_ptr<ui::View> cellRightLine_;
};
