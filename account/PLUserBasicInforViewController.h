#pragma once
// For now a stand-in for the basic information screen: an empty screen. The screen itself comes
// with its feature. Created with a plain initialiser. Main thread only.

#include "platform/ui/ViewController.h"

class PLUserBasicInforViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
