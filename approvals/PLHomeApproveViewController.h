#pragma once
// For now a stand-in for the approval home list: an empty screen that keeps what it was given. The
// screen itself comes with its feature. Registered in the class registry as
// "PLHomeApproveViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLHomeApproveViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
