#pragma once
// The read-only row of an online problem list: title, room, engineer, reported time, the marks of
// a transfer under approval and of a dispatched problem, and the box of a re-activated problem.
// It only carries its parts; the lists that fill it decide what each shows and set the two
// trailing constraints to the marks shown. Made from the interface file of its name, reuse
// identifier the same. Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"

class PLHouseProblemRepairHomeCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLHouseProblemRepairHomeCell";

  PLHouseProblemRepairHomeCell();

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::View& noPassView() const { return *noPassView_; }
  ui::Label& noPassLabel() const { return *noPassLabel_; }
  ui::View& approveView() const { return *approveView_; }
  ui::Label& approveLabel() const { return *approveLabel_; }
  ui::View& activeView() const { return *activeView_; }
  ui::Label& activeReasonLabel() const { return *activeReasonLabel_; }
  ui::Label& activeTimeLabel() const { return *activeTimeLabel_; }
  ui::Label& assignLabel() const { return *assignLabel_; }
  // The gap between the title's right edge and the approval mark (the mark's left = the title's
  // right + constant), and the same for the detail line; the lists set the constants.
  ui::LayoutConstraint& titleRightSize() const { return *titleRightSize_; }
  ui::LayoutConstraint& detailRightSize() const { return *detailRightSize_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::View> noPassView_;
  std::shared_ptr<ui::Label> noPassLabel_;
  std::shared_ptr<ui::View> approveView_;
  std::shared_ptr<ui::Label> approveLabel_;
  std::shared_ptr<ui::View> activeView_;
  std::shared_ptr<ui::Label> activeReasonLabel_;
  std::shared_ptr<ui::Label> activeTimeLabel_;
  std::shared_ptr<ui::Label> assignLabel_;
  ui::ConstraintPtr titleRightSize_;
  ui::ConstraintPtr detailRightSize_;
};
