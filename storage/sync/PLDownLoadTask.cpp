#include "storage/sync/PLDownLoadTask.h"

#include "foundation/storage_client/PLTokenRequest.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/transfer/PLOSSDirectories.h"
#include "storage/transfer/PLOSSPrefixDownLoadControl.h"

void PLDownLoadTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                               PLSyncTaskResult result) {
  start(model ? model->dbUrl : std::nullopt, std::move(result));
}

void PLDownLoadTask::startTask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                               PLSyncTaskResult result) {
  start(model ? model->dbUrl : std::nullopt, std::move(result));
}

void PLDownLoadTask::startUITask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                                 PLSyncTaskResult result) {
  start(model ? model->db_file : std::nullopt, std::move(result));
}

void PLDownLoadTask::start(const std::optional<std::string>& key, PLSyncTaskResult result) {
  result_ = std::move(result);
  finished_.arm([result = result_](std::uint64_t progress) {
    if (result) result(true, progress);
  });
  control_ = PLOSSPrefixDownLoadControl::modelControl();
  // A stored key may begin with "/", which is not part of the object key; the batch's local
  // database path is built the same way, so the file lands where the batch looks for it.
  dbPrefix_ = PLOSSDirectories::getOSSDBPath(key);
  downLoadDBToLocal();
}

void PLDownLoadTask::downLoadDBToLocal() {
  std::weak_ptr<PLDownLoadTask> weak = weakSelf<PLDownLoadTask>();
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [weak](std::shared_ptr<PLOSSManager> manager) {
        auto self = weak.lock();
        if (!self) return;
        auto control = self->control_;
        if (!control) {  // cleared while the credential was on its way
          self->finished_(PLSyncOutcome::kDownloadFailed);
          return;
        }
        control->setOssManager(std::move(manager));
        const std::string key = self->dbPrefix_;
        // The steps hold the task until the run has ended; the control is held weakly, and its
        // block is dropped at the end, so neither keeps the other alive afterwards.
        std::weak_ptr<PLOSSPrefixDownLoadControl> weakControl = control;
        control->downLoadDBPrefixs(key, [self, weakControl, key](bool finished, std::uint64_t p) {
          auto control = weakControl.lock();
          if (finished || !control) {
            self->finish(p, control);  // not fetched, or cut short by clear()
            return;
          }
          if (self->result_) self->result_(false, p);
          control->newDownLoadDBBlockWithPath(
              key, [self, weakControl](bool done, std::uint64_t progress) {
                if (!done) {
                  if (self->result_) self->result_(false, progress);
                  return;
                }
                self->finish(progress, weakControl.lock());
              });
        });
      },
      [weak](const std::optional<std::string>&) {
        if (auto self = weak.lock()) self->finished_(PLSyncOutcome::kDownloadFailed);
      });
}

void PLDownLoadTask::finish(std::uint64_t progress,
                            const std::shared_ptr<PLOSSPrefixDownLoadControl>& control) {
  if (control) control->setResult(nullptr);
  finished_(progress);
}

void PLDownLoadTask::clear() {
  if (control_) control_->setOssManager(nullptr);
  control_.reset();
}
