#pragma once
// For now a stand-in for the detail of one system of a check-acceptance batch: an empty screen
// that keeps what its opener gave it. The screen itself comes with its feature. Registered in
// the class registry as "PLSysDetailsViewController". Main thread only.
#include <memory>

#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLUIPropertyModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLSysDetailsViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLCkaBatchSysModel> model;
  std::shared_ptr<PLCkaBatchInfoModel> infoModel;
  std::shared_ptr<PLUIPropertyModel> proModel;

  void viewDidLoad() override;
};
