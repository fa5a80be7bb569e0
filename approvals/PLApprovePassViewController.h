#pragma once
// Passes a problem transfer, to the unit applied for or to another one picked in the unit
// chooser; the choice is written into the transfer record the detail screen handed over.
// Registered in the class registry as "PLApprovePassViewController". Main thread only.
#include <memory>

#include "approvals/PLApproveDecisionViewController.h"
#include "platform/ui/Label.h"

class PLApprovePassViewController : public PLApproveDecisionViewController {
 public:
  PLApprovePassViewController();
  ~PLApprovePassViewController() override;

  ui::Label& originalBuilderLabel() const { return *originalBuilderLabel_; }
  ui::Label& transferLabel() const { return *transferLabel_; }
  ui::View& transferView() const { return *transferView_; }

  void viewWillAppear(bool animated) override;

  // The transfer row's tap: opens the unit chooser.
  virtual void chooseTransferTap();

 protected:
  std::shared_ptr<ui::View> buildRows(ui::View& content) override;
  void fillDecision(PLOnlineCommonRequestModel& body) const override;

 private:
  std::shared_ptr<ui::Label> originalBuilderLabel_;
  std::shared_ptr<ui::Label> transferLabel_;
  std::shared_ptr<ui::View> transferView_;
};
