#pragma once
// Refuses a problem transfer: the problem goes back to the unit that applied, with the approver's
// opinion. Registered in the class registry as "PLApproveRefuseViewController". Main thread only.
#include <memory>

#include "approvals/PLApproveDecisionViewController.h"
#include "platform/ui/Label.h"

class PLApproveRefuseViewController : public PLApproveDecisionViewController {
 public:
  PLApproveRefuseViewController();
  ~PLApproveRefuseViewController() override;

  ui::Label& refuseToLabel() const { return *refuseToLabel_; }

 protected:
  std::shared_ptr<ui::View> buildRows(ui::View& content) override;
  void fillDecision(PLOnlineCommonRequestModel& body) const override;

 private:
  std::shared_ptr<ui::Label> refuseToLabel_;
};
