#pragma once
// For now a stand-in for the repair plan preview and submission: an empty screen. It keeps what it
// is given, for the screens that open it. The screen itself comes with its feature. Made from the
// storyboard "MissonProcess" with the identifier "PLMissionProcessPlanSubmitViewController". Main
// thread only.
#include <memory>

#include "missions/detail/records/PLMissionActionPlanModel.h"
#include "platform/ui/ViewController.h"

class PLMissionProcessPlanSubmitViewController : public ui::ViewController {
 public:
  std::shared_ptr<PLMissionActionPlanModel> planModel;

  void viewDidLoad() override;
};
