#pragma once
// For now a stand-in for the workbench: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as "PLWorkBenchViewController".
// Main thread only.

#include "platform/ui/ViewController.h"

class PLWorkBenchViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
