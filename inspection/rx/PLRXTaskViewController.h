#pragma once
// For now a stand-in for the second-line task list: an empty screen that keeps what it was given.
// The screen itself comes with its feature. Registered in the class registry as
// "PLRXTaskViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLRXTaskViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
