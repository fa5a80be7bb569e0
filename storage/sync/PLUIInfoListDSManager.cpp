#include "storage/sync/PLUIInfoListDSManager.h"

#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

PLUIInfoListDSManager::PLUIInfoListDSManager() : PLListSyncManager(Kind::CheckAcceptance) {}

PLSyncManagerBase::Row PLUIInfoListDSManager::rowWithId(const std::string& batchID) const {
  return PLArray::filterByBatchID(localList_, batchID);
}

std::string PLUIInfoListDSManager::idOf(const PLDBBaseModel& row) const {
  return typed(row).batchID.value_or("");
}

std::int64_t PLUIInfoListDSManager::recordTypeOf(const PLDBBaseModel& row) const {
  return row.ID;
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

void PLUIInfoListDSManager::startDownload(PLDownLoadTask& task, const Row& row,
                                          PLSyncTaskResult result) {
  task.startUITask(typed(row), std::move(result));
}

void PLUIInfoListDSManager::startRefresh(PLRefreshTask& task, const Row& row,
                                         PLSyncTaskResult result) {
  task.startUItask(typed(row), std::move(result));
}

void PLUIInfoListDSManager::startUpload(PLUploadTask& task, const Row& row,
                                        PLUploadTaskResult result) {
  task.startUITask(typed(row), std::move(result));
}
