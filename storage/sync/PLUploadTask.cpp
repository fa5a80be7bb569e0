#include "storage/sync/PLUploadTask.h"

#include "platform/os/UserDefaults.h"

// The upload controls are not in the tree yet: every run fails until they are.
void PLUploadTask::startTask(const std::shared_ptr<PLBaseInfoModel>&, PLUploadTaskResult result) {
  if (result) result(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
}
void PLUploadTask::startUITask(const std::shared_ptr<PLUIBaseInfoModel>&,
                               PLUploadTaskResult result) {
  if (result) result(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
}
void PLUploadTask::startRXTask(const std::shared_ptr<PLRXBaseInfoModel>&,
                               PLUploadTaskResult result) {
  if (result) result(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
}
void PLUploadTask::uploadDataToOOS() {}
void PLUploadTask::uploadDataToUIOOS() {}
void PLUploadTask::uploadDataToRXOOS() {}
void PLUploadTask::uploadDataToServer() {}
void PLUploadTask::uploadDataToUIServer() {}
void PLUploadTask::uploadDataToRXServer() {}
void PLUploadTask::clear() {}
os::UserDefaults& PLUploadTask::userDefaults() {
  if (!userDefaults_) userDefaults_ = &os::UserDefaults::standard();
  return *userDefaults_;
}
