#include "storage/sync/PLRefreshTask.h"

// The merge controls are not in the tree yet: every run fails until they are.
void PLRefreshTask::startTask(const std::shared_ptr<PLBaseInfoModel>&, PLSyncTaskResult result) {
  if (result) result(true, PLSyncOutcome::kRefreshFailed);
}
void PLRefreshTask::startUItask(const std::shared_ptr<PLUIBaseInfoModel>&,
                                PLSyncTaskResult result) {
  if (result) result(true, PLSyncOutcome::kRefreshFailed);
}
void PLRefreshTask::startRXtask(const std::shared_ptr<PLRXBaseInfoModel>&,
                                PLSyncTaskResult result) {
  if (result) result(true, PLSyncOutcome::kRefreshFailed);
}
void PLRefreshTask::refreshDBData() {}
void PLRefreshTask::refreshUIDBData() {}
void PLRefreshTask::refreshRXDBData() {}
void PLRefreshTask::clear() {}
