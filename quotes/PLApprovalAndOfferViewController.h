#pragma once
// For now a stand-in for the quote-approvals pager: an empty screen that keeps what it was given.
// The screen itself comes with its feature. Registered in the class registry as
// "PLApprovalAndOfferViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLApprovalAndOfferViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
