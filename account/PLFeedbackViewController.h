#pragma once
// For now a stand-in for the feedback screen: an empty screen. The screen itself comes with its
// feature. Made from the storyboard "Personal" with the identifier "PLFeedbackViewController". Main
// thread only.

#include "platform/ui/ViewController.h"

class PLFeedbackViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
