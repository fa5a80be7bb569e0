#pragma once
// The figures of one batch's inspection report as the board holds them: each section's record
// from the latest answer that carried it. An answer replaces only the sections it holds, so a
// section the server left out keeps the earlier figures.
#include <memory>
#include <vector>

#include "inspection/house/PLHouseBuiderListModel.h"
#include "inspection/house/PLHouseDefectModel.h"
#include "inspection/house/PLHouseDeliveryModel.h"
#include "inspection/house/PLHouseFlawReceptionModel.h"
#include "inspection/house/PLHouseNoDefectModel.h"
#include "inspection/house/PLHouseReceptionModel.h"
#include "inspection/house/PLHouseSimulationModel.h"
#include "platform/os/Value.h"
#include "rectification/PLFetchCommonModel.h"

class PLHouseReport {
 public:
  PLHouseReport();

  // Takes the sections of a result object ("defect", "simulation", "delivery", "reception",
  // "noDefect", "flawReception", "batchMap", "responsibilityPartyList"); a section whose value
  // has the wrong shape is left as it was. Returns the batch when the result named one.
  std::shared_ptr<PLFetchCommonModel> apply(const os::Value& result);

  std::shared_ptr<PLHouseDefectModel> defectModel;
  std::shared_ptr<PLHouseDeliveryModel> deliveryModel;
  std::shared_ptr<PLHouseReceptionModel> receptionModel;
  std::shared_ptr<PLHouseNoDefectModel> noDefectModel;
  std::shared_ptr<PLHouseFlawReceptionModel> flawReceptionModel;
  std::shared_ptr<PLHouseSimulationModel> simulationModel;
  std::vector<std::shared_ptr<PLHouseBuiderListModel>> responsibilityPartyList;
};
