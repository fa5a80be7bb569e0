/*
 * Finds and saves second-line rows and passes reports to a callback that takes no record type, so
 * the one given is ignored. A clear therefore needs just one finished report, with id "-1" and
 * progress 0.
 */
#include "storage/sync/PLRXInfoListDSManager.h"

#include "storage/db/PLBatchListArray.h"

PLRXInfoListDSManager::PLRXInfoListDSManager() : PLListSyncManager(PLSyncKind::secondLine()) {}

PLSyncManagerBase::Row PLRXInfoListDSManager::rowWithId(const std::string& batchBuildingId) const {
  return PLArray::filterByBatchBuildingId(localList_, batchBuildingId);
}

void PLRXInfoListDSManager::saveRow(const Row& row) {
  if (control_) control_->saveBatchBuildingModel(row, kPLRXInfoListTable);
}

void PLRXInfoListDSManager::report(std::int64_t, std::uint64_t progress, const std::string& id,
                                   bool finished) {
  if (infoListChanged_) infoListChanged_(progress, id, finished);
}

void PLRXInfoListDSManager::reportCleared() {
  if (infoListChanged_) infoListChanged_(0, "-1", true);
}
