#pragma once
// For now a stand-in for the mission list: an empty screen that keeps what it was given. The screen
// itself comes with its feature. Registered in the class registry as
// "PLMissionViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLMissionViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
