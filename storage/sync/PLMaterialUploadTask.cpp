/*
 * Runs a material upload in two steps, files to object storage and then their list to the server,
 * and skips the first when no file has to go. The step to the server is started by the progress
 * block when the handle reports no key left, not by the completion, which only deals with
 * failures. Callbacks come on several threads, so the flags they share are atomic, and isStopped_
 * is checked before a report or toast is made. Success is told by done reaching total, so each
 * failure path has to end with done below total.
 */
#include "storage/sync/PLMaterialUploadTask.h"

#include <algorithm>

#include "foundation/hooks/PLUIServices.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/merge/PLBuildingDataUploadControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "storage/merge/PLHouseRequestModel.h"
#include "storage/sync/PLCheckOnlineMaterialHandle.h"

namespace {

constexpr const char* kFilesFailedMessage = "素材上传失败";
constexpr const char* kConfirmedKey = "hi_online_inspect_room_materials";

}  // namespace

void PLMaterialUploadTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                                     PLMaterialUploadTaskResult result) {
  result_ = std::move(result);
  finished_.arm([result = result_](std::int64_t done, std::int64_t total, double fraction) {
    if (result) result(true, done, total, fraction);
  });
  isStopped_ = false;
  dataControl_ = PLBuildingDataUploadControl::modelControl();
  dataControl_->setCheckModel(model);
  materialHandle_ = PLCheckOnlineMaterialHandle::initWithMaterialControl(dataControl_);
  // The query has to answer before it returns: its block holds a bare this, and allMaterials_ is
  // read right after it.
  dataControl_->queryMaterialNeedToUploadOSS(
      [this](const auto& materials, const os::Value&) { allMaterials_ = materials; });
  // Having no file to send does not mean having nothing to post: materials whose files are already
  // stored may still be waiting for the server step.
  if (allMaterials_.empty()) {
    uploadToServer();
  } else {
    uploadToOSS();
  }
}

std::int64_t PLMaterialUploadTask::runTotal() const {
  // Never 0, so that a failed run can still report done below total: with 1, a failure is 0 of 1.
  return allMaterials_.empty() ? 1 : static_cast<std::int64_t>(allMaterials_.size());
}

void PLMaterialUploadTask::uploadToOSS() {
  auto handle = materialHandle_;
  // The task owns the handle and the handle keeps this block, so a strong reference here would
  // keep both alive in a cycle.
  std::weak_ptr<PLMaterialUploadTask> weak = weakSelf<PLMaterialUploadTask>();
  // Installed before the upload starts: a credential still held answers at once, and the first
  // files may then report before the upload call returns.
  handle->setUploadProgressBlock([weak](std::int64_t total, std::int64_t remaining,
                                        double fraction) {
    auto self = weak.lock();
    if (!self || self->isStopped()) return;
    // With 5 materials and 2 keys not yet confirmed, 3 are done.
    self->done_ = total - remaining;
    self->fraction_ = fraction;
    if (self->result_) self->result_(false, total - remaining, total, fraction);
    // More than one report may carry 0 remaining; the exchange lets only the first of them start
    // the server step.
    if (remaining == 0 && !self->serverStepStarted_.exchange(true)) self->uploadToServer();
  });
  auto self = this->self<PLMaterialUploadTask>();
  handle->uploadMaterialsWithMaterials(
      allMaterials_, [self, handle](const std::optional<std::string>& failure) {
        if (self->isStopped()) return;
        if (failure) {
          // Several files may fail in one run, but the toast is shown for the first only.
          if (!self->filesFailed_.exchange(true)) PLUIServices::showToast(kFilesFailedMessage);
          // Without a storage client nothing else follows.
          if (!handle->ossManager()) self->finishFilesFailed();
          return;
        }
        // The closing answer after the last file: a run with a failed file ends here; a run
        // whose files all arrived has gone on to the server step.
        if (self->filesFailed_) self->finishFilesFailed();
      });
}

void PLMaterialUploadTask::uploadToServer() {
  auto control = dataControl_;
  if (!control || isStopped()) return;
  std::vector<std::shared_ptr<PLInspectMaterialModel>> posted;
  control->queryMaterialNeedToUploadServer(
      [&posted](const auto& materials, const os::Value&) { posted = materials; });
  // The total stays the count of files, not of posted materials: with no file to send and 4
  // materials to post, the run still ends as 1 of 1 or 0 of 1.
  const std::int64_t n = runTotal();
  if (posted.empty()) {
    finish(n, n, 1.0);
    return;
  }
  auto body = std::make_shared<PLHouseRequestModel>();
  body->isRemoteInspection = 1;
  body->hi_online_inspect_room_materials_list = posted;
  auto self = this->self<PLMaterialUploadTask>();
  auto fail = [self, n] { self->finish(0, n, 1.0); };
  auto failed = [self, fail](const std::optional<std::string>& message) {
    if (self->isStopped()) return;
    if (message && !message->empty()) PLUIServices::showToast(*message);
    fail();
  };
  auto handle = std::make_shared<PLHouseHandle>();
  handle->setOtherResult([fail](const os::Value&) { fail(); });
  // The block holds the control itself, because clear() empties dataControl_ and the marks below
  // must still be written.
  handle->fetchHouseHiManageDataInsertByModel(
      body,
      [self, control, posted, n, fail](const os::Value& reply) {
        if (!reply.is_object()) {
          fail();
          return;
        }
        std::vector<std::string> unids;
        const os::Value& confirmed = os::member(reply, kConfirmedKey);
        if (confirmed.is_array()) {
          for (const auto& entry : confirmed) {
            if (auto unid = os::stringValue(os::member(entry, "unid"))) unids.push_back(*unid);
          }
        }
        // Written also after clear(): a material the server took must not be posted again.
        control->updateRoomApprovalStatusTo(1, unids);
        control->updateMaterialUpFlagTo(4, unids);
        if (self->isStopped()) return;
        // One missing unid fails the run: if a, b and c were posted and the reply lists a and c,
        // those two are marked, yet the report is 0 of n.
        const bool all = std::all_of(posted.begin(), posted.end(), [&unids](const auto& m) {
          return m->unid && std::find(unids.begin(), unids.end(), *m->unid) != unids.end();
        });
        // A material the server did not list keeps its flag and goes with the next run.
        self->finish(all ? n : 0, n, 1.0);
      },
      failed);
}

void PLMaterialUploadTask::finish(std::int64_t done, std::int64_t total, double fraction) {
  if (!isStopped()) finished_(done, total, fraction);
}

void PLMaterialUploadTask::finishFilesFailed() {
  const std::int64_t total = runTotal();
  // Capped below the total so that the list manager cannot take the run for a success: with 3
  // materials, done is at most 2.
  finish(std::min<std::int64_t>(done_, total - 1), total, fraction_);
}

void PLMaterialUploadTask::clear() {
  // Set before the transfers are cancelled, so that answers arriving meanwhile already find the
  // run stopped.
  isStopped_ = true;
  finished_.dismiss();
  dataControl_.reset();
  if (materialHandle_) materialHandle_->cancelUploadTask();
  materialHandle_.reset();
}

bool PLMaterialUploadTask::isStopped() const { return isStopped_; }
