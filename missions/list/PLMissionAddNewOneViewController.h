#pragma once
// For now a stand-in for the new-mission screen: an empty screen. The screen
// itself comes with its feature. Made from the storyboard "MissonNewOne" with the identifier
// "PLMissionAddNewOneViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLMissionAddNewOneViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
