#pragma once
// For now a stand-in for the guide pages shown on the first launch: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as "PLLaunchViewController". Main
// thread only.

#include "platform/ui/ViewController.h"

class PLLaunchViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
