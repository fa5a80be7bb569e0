#pragma once
// For now a stand-in for the quote editor of a mission: an empty screen. It keeps what it is given,
// for the screens that open it. The screen itself comes with its feature. Created with its plain
// constructor and registered under its class name. Main thread only.
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ViewController.h"
#include "quotes/PLEngineeringModel.h"

class PLApprovalAddViewController : public ui::ViewController {
 public:
  bool isNeedOffer = false;
  bool isEditAgain = false;
  std::optional<std::string> approvalId;
  std::optional<std::string> orderId;
  std::optional<std::string> projectId;
  std::optional<std::string> positionName;
  std::optional<std::string> posProductionName;
  std::optional<std::string> problemName;
  // The classification rows with the user's picks.
  std::vector<std::shared_ptr<PLEngineeringModel>> engineeringArray;

  void viewDidLoad() override;
};
