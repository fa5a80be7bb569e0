#pragma once
// The selectable row of the online problem lists, from the interface file of its name; reuse
// identifier: the class name. The cell only carries its views: the list fills it, sets the check
// mark and the two right-margin constraints to the marks it shows; titleRightSize is the title's
// trailing constant (more negative leaves more room on its right), detailRightSize the room the
// detail line leaves for the marks. Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLRightAnimationButton.h"

class PLProblemRepairSendOrderCell : public ui::TableViewCell {
 public:
  PLProblemRepairSendOrderCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLProblemRepairSendOrderCell() override;

  PLRightAnimationButton& checkMarkButton() const { return *checkMarkButton_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& approveLabel() const { return *approveLabel_; }
  ui::Label& assignLabel() const { return *assignLabel_; }
  const ui::ConstraintPtr& titleRightSize() const { return titleRightSize_; }
  const ui::ConstraintPtr& detailRightSize() const { return detailRightSize_; }

 private:
  std::shared_ptr<PLRightAnimationButton> checkMarkButton_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::Label> approveLabel_;
  std::shared_ptr<ui::Label> assignLabel_;
  ui::ConstraintPtr titleRightSize_;
  ui::ConstraintPtr detailRightSize_;
};
