#pragma once
// For now a stand-in for the organisation switch: an empty screen that keeps what it was given. The
// screen itself comes with its feature. Registered in the class registry as
// "PLSwitchIdentityViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLSwitchIdentityViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
