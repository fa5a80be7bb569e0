#include "storage/sync/PLMaterialUploadTask.h"

// The upload control is not in the tree yet: every run fails until it is.
void PLMaterialUploadTask::startTask(const std::shared_ptr<PLBaseInfoModel>&,
                                     PLMaterialUploadTaskResult result) {
  if (result) result(true, 0, 1, 0.0);
}
void PLMaterialUploadTask::uploadToOSS() {}
void PLMaterialUploadTask::uploadToServer() {}
void PLMaterialUploadTask::clear() { isStopped_ = true; }
bool PLMaterialUploadTask::isStopped() const { return isStopped_; }
