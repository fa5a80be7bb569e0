#pragma once
// One mission's detail as the detail screen shows it: the detail and the builder's assignment,
// the action lists as rows with their heights, the room or public area, and the screen's own
// failure texts and flags. The detail service replaces its parts as answers arrive. Main thread
// only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/detail/records/PLMissonActionContactFrameModle.h"
#include "missions/detail/records/PLRoomDetailMapModel.h"

class PLMissionDetailDataModel final : public PLObject {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissonActionContactFrameModle>>;

  std::shared_ptr<PLMissionDetailInfoModel> detailModel;
  std::shared_ptr<PLMissionDetailInfoModel> offerModel;
  Rows contactArray;
  Rows builderArray;  // the builders' notification letters
  Rows repairArray;   // repair dispatches
  Rows planArray;
  Rows reportArray;
  Rows offerArray;
  std::shared_ptr<PLRoomDetailMapModel> roomDetailMap;
  // Written by the detail screen only.
  std::optional<std::string> contactError;
  std::optional<std::string> repairError;
  std::optional<std::string> planError;
  bool isRepairOver = false;
  bool isPlanOver = false;
};
