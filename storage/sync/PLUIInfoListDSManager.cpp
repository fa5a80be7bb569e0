#include "storage/sync/PLUIInfoListDSManager.h"

#include "storage/sync/PLDownLoadTask.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"

std::shared_ptr<PLUIInfoListDSManager> PLUIInfoListDSManager::model() {
  auto manager = std::make_shared<PLUIInfoListDSManager>();
  manager->observeSession();
  return manager;
}

PLUIInfoListDSManager::PLUIInfoListDSManager() : PLSyncManagerBase(Kind::CheckAcceptance) {}

void PLUIInfoListDSManager::downLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
  queueAll(recordType, PLRootModelControl::upcast(rows), true);
}

void PLUIInfoListDSManager::upLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows) {
  queueAll(recordType, PLRootModelControl::upcast(rows), false);
}

std::size_t PLUIInfoListDSManager::allNeedDownLoadCountWithBatchArray(const Rows& rows) const {
  return countAll(PLRootModelControl::upcast(rows), true);
}

std::size_t PLUIInfoListDSManager::allNeedUpLoadCountWithBatchArray(const Rows& rows) const {
  return countAll(PLRootModelControl::upcast(rows), false);
}

std::shared_ptr<PLUIBaseInfoModel> PLUIInfoListDSManager::batch(const Row& row) {
  return std::static_pointer_cast<PLUIBaseInfoModel>(row);
}

PLSyncManagerBase::Row PLUIInfoListDSManager::rowWithId(const std::string& batchID) const {
  return PLArray::filterByBatchID(localList_, batchID);
}

std::string PLUIInfoListDSManager::idOf(const PLDBBaseModel& row) const {
  return static_cast<const PLUIBaseInfoModel&>(row).batchID.value_or("");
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

void PLUIInfoListDSManager::dropListAndControl() {
  localList_.clear();
  control_.reset();
}

void PLUIInfoListDSManager::startDownload(PLDownLoadTask& task, const Row& row,
                                          PLSyncTaskResult result) {
  task.startUITask(batch(row), std::move(result));
}

void PLUIInfoListDSManager::startRefresh(PLRefreshTask& task, const Row& row,
                                         PLSyncTaskResult result) {
  task.startUItask(batch(row), std::move(result));
}

void PLUIInfoListDSManager::startUpload(PLUploadTask& task, const Row& row,
                                        PLUploadTaskResult result) {
  task.startUITask(batch(row), std::move(result));
}
