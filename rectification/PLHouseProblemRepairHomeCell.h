#pragma once
// The read-only row of the online problem lists, from the interface file of its name; reuse
// identifier: the class name. The cell only carries its views: the list that fills it decides what
// each shows and sets the two right-margin constraints to the marks it shows. titleRightSize and
// detailRightSize are the room the title and the detail line leave on their right: a larger
// constant leaves more (the title's is 65 + constant points, the detail's 15 + constant). The
// assignment mark follows the title's end; the approval mark sits at the right of the title line.
// Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"

class PLHouseProblemRepairHomeCell : public ui::TableViewCell {
 public:
  PLHouseProblemRepairHomeCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLHouseProblemRepairHomeCell() override;

  // A cell the table put aside under the class name, else a new one from the interface file.
  static std::shared_ptr<PLHouseProblemRepairHomeCell> dequeueOrLoad(ui::TableView& tableView);

  void awakeFromNib() override;
  void setSelected(bool selected, bool animated = false) override;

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
  const ui::ConstraintPtr& titleRightSize() const { return titleRightSize_; }
  const ui::ConstraintPtr& detailRightSize() const { return detailRightSize_; }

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
