#pragma once
// For now a stand-in for the simulated-acceptance building: an empty screen over the session's
// current batch building. The screen itself comes with its feature. Main thread only.
#include "ui/base/PLRootBackViewController.h"

class PLInsBuildingViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;
};
