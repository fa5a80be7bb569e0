#pragma once
// For now a stand-in for the room detail: an empty screen that keeps the four values the building
// screens hand it. Made from the storyboard "Main" with the identifier "HouseDetailID". Main thread
// only.
#include <memory>
#include <optional>
#include <string>

#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLHouseDetailViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;

  std::shared_ptr<PLRealRoomModel> realRoomModel;
  std::shared_ptr<PLQueryInfoControl> knowledgeControl;
  std::shared_ptr<PLProblemLogsControl> problemLogsControl;
  std::optional<std::string> houseImageUrl;
};
