#pragma once
// A worker. The repair party's worker list fills the maintenance* fields; the mission's chosen and
// evaluated workers fill id, name, phone and starArray. isSelect is the tick of the selection
// screen and stays on the device.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "missions/process/PLMissionWorkerLatitudeModel.h"

class PLMissionMaintenanceWokersModel final : public PLModel<PLMissionMaintenanceWokersModel> {
 public:
  std::optional<std::string> maintenanceId;
  std::optional<std::string> maintenanceName;
  std::optional<std::string> maintenancePhone;
  bool isSelect = false;
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> phone;
  // One rating per dimension, shared with the rating table that edits them.
  std::optional<std::vector<std::shared_ptr<PLMissionWorkerLatitudeModel>>> starArray;
  std::optional<std::string> companyName;

  static Fields fields() {
    return {
        PL_FIELD(maintenanceId),
        PL_FIELD(maintenanceName),
        PL_FIELD(maintenancePhone),
        PL_FIELD(isSelect, PLIgnored),
        PL_FIELD(id),
        PL_FIELD(name),
        PL_FIELD(phone),
        PL_FIELD(starArray),
        PL_FIELD(companyName),
    };
  }
};
