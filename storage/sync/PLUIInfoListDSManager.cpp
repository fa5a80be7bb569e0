#include "storage/sync/PLUIInfoListDSManager.h"

PLUIInfoListDSManager::PLUIInfoListDSManager() : PLListSyncManager(PLSyncKind::checkAcceptance()) {}

PLSyncManagerBase::Row PLUIInfoListDSManager::rowWithId(const std::string& batchID) const {
  return PLArray::filterByBatchID(localList_, batchID);
}

void PLUIInfoListDSManager::saveRow(const Row& row) {
  if (control_) control_->saveUIBatchBuildingModel(row, kPLUIInfoListTable);
}

void PLUIInfoListDSManager::report(std::int64_t, std::uint64_t progress, const std::string& id,
                                   bool finished) {
  if (infoListChanged_) infoListChanged_(progress, id, finished);
}

void PLUIInfoListDSManager::reportCleared() {
  if (infoListChanged_) infoListChanged_(0, "-1", true);
}
