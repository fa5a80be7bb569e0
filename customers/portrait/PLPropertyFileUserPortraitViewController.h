#pragma once
// For now a stand-in for the customer portrait: an empty screen. The screen itself
// comes with its feature. Created with its plain constructor and
// registered under its class name. Main thread only.
#include "platform/ui/ViewController.h"

class PLPropertyFileUserPortraitViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
