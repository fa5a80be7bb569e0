#pragma once
// A line of the plan preview: the text of a process (or of a customised plan) and its hours. From
// the interface file of its name (reuse identifier: the class name). Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionProcessPlanCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMissionProcessPlanCell";
  // The text's width is the row's width less this.
  static constexpr double kTextInset = 130;

  PLMissionProcessPlanCell();
  ~PLMissionProcessPlanCell() override;

  ui::Label& technologyName() const { return *technologyName_; }
  ui::Label& number() const { return *number_; }

 private:
  std::shared_ptr<ui::Label> technologyName_;
  std::shared_ptr<ui::Label> number_;
};
