#pragma once
// The sign-in screen. For now a minimal screen titled "登录" that the session hooks install at
// the root when a session ends; the sign-in form comes with the account screens. Registered in
// the class registry as "PLLoginViewController". Main thread only.
#include "platform/ui/ViewController.h"

class PLLoginViewController : public ui::ViewController {
 public:
  PLLoginViewController();
  void viewDidLoad() override;
};
