#pragma once
// A row of the repair worker selection: the worker's name and phone beside a check mark that is
// selected while the worker is ticked. From the interface file of its name; reuse identifier:
// the class name. Main thread only.
#include <memory>

#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLRightAnimationButton.h"

class PLMissionWorkerNameAndPhoneCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMissionWorkerNameAndPhoneCell";

  PLMissionWorkerNameAndPhoneCell();
  ~PLMissionWorkerNameAndPhoneCell() override;

  // Defined with the interface file's registration (see PLBatchRecheckChooseFloorCell).
  void setWorker(const PLMissionMaintenanceWokersModel& worker);
  ui::Label& nameLabel() const;
  ui::Label& phoneLabel() const;
  PLRightAnimationButton& flagButton() const;

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> phoneLabel_;
  std::shared_ptr<PLRightAnimationButton> flagButton_;
};
