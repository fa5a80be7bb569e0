#pragma once
// For now a stand-in for the about and version screen: an empty screen. The screen itself comes
// with its feature. Made from the storyboard "Personal" with the identifier
// "PLPersonalUpdateVersionViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLPersonalUpdateVersionViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
