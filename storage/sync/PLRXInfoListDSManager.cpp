#include "storage/sync/PLRXInfoListDSManager.h"

#include "platform/os/Format.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

PLRXInfoListDSManager::PLRXInfoListDSManager() : PLListSyncManager(Kind::SecondLine) {}

PLSyncManagerBase::Row PLRXInfoListDSManager::rowWithId(const std::string& batchBuildingId) const {
  return PLArray::filterByBatchBuildingId(localList_, batchBuildingId);
}

std::string PLRXInfoListDSManager::idOf(const PLDBBaseModel& row) const {
  return typed(row).batchBuildingId.value_or("");
}

// The recent discipline and item choices of a newly downloaded batch start empty.
void PLRXInfoListDSManager::didDownloadNewBatch(const Row& row) {
  PLHistoryManager::deleteHistoryListForKey(
      os::format("%ld-majorItem", static_cast<long>(typed(row)->batchId)));
}

std::int64_t PLRXInfoListDSManager::recordTypeOf(const PLDBBaseModel& row) const {
  return row.ID;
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

void PLRXInfoListDSManager::startDownload(PLDownLoadTask& task, const Row& row,
                                          PLSyncTaskResult result) {
  task.startTask(typed(row), std::move(result));
}

void PLRXInfoListDSManager::startRefresh(PLRefreshTask& task, const Row& row,
                                         PLSyncTaskResult result) {
  task.startRXtask(typed(row), std::move(result));
}

void PLRXInfoListDSManager::startUpload(PLUploadTask& task, const Row& row,
                                        PLUploadTaskResult result) {
  task.startRXTask(typed(row), std::move(result));
}
