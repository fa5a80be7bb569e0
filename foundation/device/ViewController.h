#pragma once
// The empty screen of the application template: it only does what every screen does.
#include "platform/ui/ViewController.h"

class ViewController final : public ui::ViewController {
 public:
  void viewDidLoad() override { ui::ViewController::viewDidLoad(); }
  void didReceiveMemoryWarning() override { ui::ViewController::didReceiveMemoryWarning(); }
};
