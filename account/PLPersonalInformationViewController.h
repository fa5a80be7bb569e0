#pragma once
// For now a stand-in for the personal information tab: an empty screen. The screen
// itself comes with its feature. Made from the storyboard "Personal" with the identifier
// "PLPersonalInformationViewController". Main thread only.

#include "platform/ui/ViewController.h"

class PLPersonalInformationViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
