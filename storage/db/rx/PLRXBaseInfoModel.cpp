#include "storage/db/rx/PLRXBaseInfoModel.h"

#include "storage/db/PLBatchDatabasePath.h"

std::optional<std::string> PLRXBaseInfoModel::path() const {
  return PLBatchDatabasePath(dbUrl);
}

std::vector<std::shared_ptr<PLRXBaseInfoModel>> PLRXBaseInfoModel::batchListFromResult(
    const os::Value& result) {
  return fromArray(result);
}

void PLRXBaseInfoModel::writeFields(os::Value& dictionary) const {
  PLModel::writeFields(dictionary);
  if (!batchBuildingId) dictionary.erase("batchBuildingId");
}
