#pragma once
// For now a stand-in for the my-reports mission list: an empty screen that keeps what it was given.
// The screen itself comes with its feature. Registered in the class registry as
// "PLRecordingViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLRecordingViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
