#include "storage/sync/PLRXInfoListDSManager.h"

#include "platform/os/Format.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

std::shared_ptr<PLRXInfoListDSManager> PLRXInfoListDSManager::model() {
  auto manager = std::make_shared<PLRXInfoListDSManager>();
  manager->observeSession();
  return manager;
}

PLRXInfoListDSManager::PLRXInfoListDSManager() : PLSyncManagerBase(Kind::SecondLine) {}

void PLRXInfoListDSManager::downLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
  queueAll(recordType, PLRootModelControl::upcast(rows), true);
}

void PLRXInfoListDSManager::upLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
  queueAll(recordType, PLRootModelControl::upcast(rows), false);
}

std::size_t PLRXInfoListDSManager::allNeedDownLoadCountWithBatchArray(const Rows& rows) const {
  return countAll(PLRootModelControl::upcast(rows), true);
}

std::size_t PLRXInfoListDSManager::allNeedUpLoadCountWithBatchArray(const Rows& rows) const {
  return countAll(PLRootModelControl::upcast(rows), false);
}

std::shared_ptr<PLRXBaseInfoModel> PLRXInfoListDSManager::batch(const Row& row) {
  return std::static_pointer_cast<PLRXBaseInfoModel>(row);
}

PLSyncManagerBase::Row PLRXInfoListDSManager::rowWithId(const std::string& batchBuildingId) const {
  return PLArray::filterByBatchBuildingId(localList_, batchBuildingId);
}

std::string PLRXInfoListDSManager::idOf(const PLDBBaseModel& row) const {
  return static_cast<const PLRXBaseInfoModel&>(row).batchBuildingId.value_or("");
}

// The recent discipline and item choices of a newly downloaded batch start empty.
void PLRXInfoListDSManager::didDownloadNewBatch(const Row& row) {
  PLHistoryManager::deleteHistoryListForKey(
      os::format("%ld-majorItem", static_cast<long>(batch(row)->batchId)));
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

void PLRXInfoListDSManager::dropListAndControl() {
  localList_.clear();
  control_.reset();
}

void PLRXInfoListDSManager::startDownload(PLDownLoadTask& task, const Row& row,
                                          PLSyncTaskResult result) {
  task.startTask(batch(row), std::move(result));
}

void PLRXInfoListDSManager::startRefresh(PLRefreshTask& task, const Row& row,
                                         PLSyncTaskResult result) {
  task.startRXtask(batch(row), std::move(result));
}

void PLRXInfoListDSManager::startUpload(PLUploadTask& task, const Row& row,
                                        PLUploadTaskResult result) {
  task.startRXTask(batch(row), std::move(result));
}
