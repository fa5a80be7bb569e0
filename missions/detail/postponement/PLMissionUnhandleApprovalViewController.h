#pragma once
// For now a stand-in for the postponement application of a mission: an empty screen. It keeps what
// it is given, for the screens that open it. The screen itself comes with its feature. Made from
// the storyboard "MissionDetail" with the identifier "PLMissionUnhandleApprovalViewController".
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "platform/ui/ViewController.h"

class PLMissionUnhandleApprovalViewController : public ui::ViewController {
 public:
  std::optional<std::string> orderId;
  std::shared_ptr<PLMissionDetailInfoModel> taskInfoModel;
  bool isGrabOrderMission = false;

  void viewDidLoad() override;
};
