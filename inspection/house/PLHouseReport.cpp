#include "inspection/house/PLHouseReport.h"

namespace {

template <typename Record>
void replaceSection(const os::Value& result, const char* key, std::shared_ptr<Record>& record) {
  if (!result.contains(key) || !result[key].is_object()) return;
  if (auto mapped = Record::fromDictionary(result[key])) record = std::move(mapped);
}

}  // namespace

PLHouseReport::PLHouseReport()
    : defectModel(PLHouseDefectModel::model()),
      deliveryModel(PLHouseDeliveryModel::model()),
      receptionModel(PLHouseReceptionModel::model()),
      noDefectModel(PLHouseNoDefectModel::model()),
      flawReceptionModel(PLHouseFlawReceptionModel::model()),
      simulationModel(PLHouseSimulationModel::model()) {}

std::shared_ptr<PLFetchCommonModel> PLHouseReport::apply(const os::Value& result) {
  if (!result.is_object()) return nullptr;
  replaceSection(result, "defect", defectModel);
  replaceSection(result, "simulation", simulationModel);
  replaceSection(result, "delivery", deliveryModel);
  replaceSection(result, "reception", receptionModel);
  replaceSection(result, "noDefect", noDefectModel);
  replaceSection(result, "flawReception", flawReceptionModel);
  if (result.contains("responsibilityPartyList") && result["responsibilityPartyList"].is_array()) {
    responsibilityPartyList.clear();
    for (auto& builder : PLHouseBuiderListModel::fromArray(result["responsibilityPartyList"]))
      if (builder) responsibilityPartyList.push_back(std::move(builder));
  }
  std::shared_ptr<PLFetchCommonModel> batch;
  replaceSection(result, "batchMap", batch);
  return batch;
}
