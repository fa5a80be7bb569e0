#pragma once
// For now a stand-in for the delivery and reception building: an empty screen over the session's
// current batch building and the record lists the batch list filled. The screen itself comes with
// its feature. Made from the storyboard "Main" with the identifier
// "PLDeliveryBuildingViewController". Main thread only.
#include "ui/base/PLRootBackViewController.h"

class PLDeliveryBuildingViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;
};
