#pragma once
// For now a stand-in for the message centre list: an empty screen. The screen
// itself comes with its feature. Registered in the class registry as
// "PLMessageCenterListViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLMessageCenterListViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
