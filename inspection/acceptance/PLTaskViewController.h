#pragma once
// For now a stand-in for the check-acceptance task list: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as "PLTaskViewController". Main
// thread only.

#include "platform/ui/ViewController.h"

class PLTaskViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
