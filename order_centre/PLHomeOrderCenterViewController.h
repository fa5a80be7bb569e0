#pragma once
// For now a stand-in for the order centre: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as
// "PLHomeOrderCenterViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLHomeOrderCenterViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
