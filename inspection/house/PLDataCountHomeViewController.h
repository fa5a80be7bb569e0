#pragma once
// For now a stand-in for the house-inspection data board: an empty screen that keeps what it was
// given. The screen itself comes with its feature. Made from the storyboard "Main" with the
// identifier "PLDataCountHomeViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLDataCountHomeViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
