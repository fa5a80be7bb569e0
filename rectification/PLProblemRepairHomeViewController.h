#pragma once
// For now a stand-in for the rectification home: an empty screen that keeps what it was given. The
// screen itself comes with its feature. Made from the storyboard "Main" with the identifier
// "PLProblemRepairHomeViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLProblemRepairHomeViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
