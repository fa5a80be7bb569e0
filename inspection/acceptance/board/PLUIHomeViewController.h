#pragma once
// For now a stand-in for the early-intervention board: an empty screen that keeps what it was
// given. The screen itself comes with its feature. Registered in the class registry as
// "PLUIHomeViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLUIHomeViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
