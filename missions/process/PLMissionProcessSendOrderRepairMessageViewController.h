#pragma once
// For now a stand-in for the detail of a maintenance letter: an empty screen. It keeps what it is
// given, for the screens that open it. The screen itself comes with its feature. Made from the
// storyboard "MissionDetail" with the identifier
// "PLMissionProcessSendOrderRepairMessageViewController". Main thread only.
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionActionSendOrderBuilderModel.h"
#include "platform/ui/ViewController.h"

class PLMissionProcessSendOrderRepairMessageViewController : public ui::ViewController {
 public:
  std::shared_ptr<PLMissionActionSendOrderBuilderModel> model;
  bool isMineAndOpen = false;
  std::string toastSting;

  void viewDidLoad() override;
};
