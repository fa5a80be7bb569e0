#pragma once
// For now a stand-in for the head-image change: an empty screen that keeps what it was given. The
// screen itself comes with its feature. Made from the storyboard "Personal" with the identifier
// "PLPersonalHeaderImageChangeViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLPersonalHeaderImageChangeViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
