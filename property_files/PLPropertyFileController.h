#pragma once
// For now a stand-in for the property file list: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as "PLPropertyFileController".
// Main thread only.

#include "platform/ui/ViewController.h"

class PLPropertyFileController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
