#pragma once
// A filter row: a title over a grid of option buttons, from the interface file of its name
// (reuse identifier: the class name). The owner configures the grid and hears its choices; the
// cell has no behaviour of its own. Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

class PLLabelCollectionButtonsCell : public ui::TableViewCell {
 public:
  PLLabelCollectionButtonsCell();
  ~PLLabelCollectionButtonsCell() override;

  ui::View& sepLine() const { return *sepLine_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  // The top margin of the title.
  ui::LayoutConstraint& topMarginConst() const { return *topMarginConst_; }
  PLMissionButtonsCollectionView& buttonsCollection() const { return *buttonsCollection_; }

 private:
  std::shared_ptr<ui::View> sepLine_;
  std::shared_ptr<ui::Label> titleLabel_;
  ui::ConstraintPtr topMarginConst_;
  std::shared_ptr<PLMissionButtonsCollectionView> buttonsCollection_;
};
