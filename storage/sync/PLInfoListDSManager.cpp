/*
 * Supplies the house-inspection side of the shared sync manager: finding and saving rows, passing
 * reports to the screen's two callbacks, and running the upload of room-check materials. Rows are
 * looked up in localList_ and written through control_; without a control a save does nothing, and
 * without a callback its reports are dropped. A material run reports through the material callback
 * alone and changes its row only when the whole run succeeded.
 */
#include "storage/sync/PLInfoListDSManager.h"

#include "storage/db/PLBatchListArray.h"
#include "storage/sync/PLMaterialUploadTask.h"

PLInfoListDSManager::PLInfoListDSManager() : PLListSyncManager(PLSyncKind::house()) {}

PLSyncManagerBase::Row PLInfoListDSManager::rowWithId(const std::string& batchBuildingId) const {
  return PLArray::filterByBatchBuildingID(localList_, batchBuildingId);
}

void PLInfoListDSManager::saveRow(const Row& row) {
  if (control_) control_->saveBatchBuildingModel(row, kPLInfoListTable);
}

void PLInfoListDSManager::report(std::int64_t recordType, std::uint64_t progress,
                                 const std::string& id, bool finished) {
  if (infoListChanged_) infoListChanged_(recordType, progress, id, finished);
}

void PLInfoListDSManager::reportCleared() {
  if (!infoListChanged_) return;
  // No single batch is meant here, so the id is "-1" and each of the record types 0, 1 and 2 gets
  // its own finished report with progress 0.
  for (std::int64_t recordType : {0, 1, 2}) infoListChanged_(recordType, 0, "-1", true);
}

void PLInfoListDSManager::materialReport(std::int64_t recordType, std::int64_t total,
                                         std::int64_t done, double fraction, const std::string& id,
                                         bool finished) {
  if (materialListChanged_) materialListChanged_(recordType, total, done, fraction, id, finished);
}

// Online room-check batches: no running mark, no progress reset and no progress report; the
// material reports carry the run instead.
void PLInfoListDSManager::materialUploadTask(const Row& row) {
  utask_.reset();
  rtask_.reset();
  const std::string id = idOf(*row);
  markOperation(id, "2");
  openRun(id);
  const std::uint64_t token = beginStage();
  auto task = PLSyncTaskMakers::makeMaterialUploadTask();
  mutask_ = task;
  const std::int64_t recordType = recordTypeOf(*row);
  // The number of materials is known only once the task has queried the batch database, so the
  // opening report says 0 of 1.
  materialReport(recordType, 1, 0, 0.0, id, false);
  task->startTask(typed(row),
                  reportsTo<bool, std::int64_t, std::int64_t, double>(
                      token, false,
                      [row, recordType](PLSyncManagerBase& base, bool finished, std::int64_t done,
                                        std::int64_t total, double fraction) {
                        auto& self = static_cast<PLInfoListDSManager&>(base);
                        self.materialReport(recordType, total, done, fraction,
                                            self.batchBuildingId_, finished);
                        if (!finished) return;
                        // A run of 3 materials that all reached the server ends with 3 of 3, one
                        // whose post failed with 0 of 3. A run without files to send counts as 1
                        // of 1, so it succeeds too.
                        if (done >= total) {
                          row->setUpFlag(PLListFlag::kDownloaded);
                          self.stampAndSave(row);
                          showToast("上传成功");
                        } else {
                          // Some materials did not reach the server: the change bit stays so they
                          // go again.
                          showToast("上传失败");
                        }
                        // Reached after both outcomes, so a failed upload ends the run as well.
                        self.finishTaskWith(recordType);
                      }));
}
