#include "storage/sync/PLRefreshTask.h"

#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "storage/merge/PLRXDataRefreshControl.h"
#include "storage/merge/PLUIDataRefreshControl.h"

void PLRefreshTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                              PLSyncTaskResult result) {
  result_ = std::move(result);
  model_ = model;
  dataControl_ = PLBuildingDataRefreshControl::modelControl();
  dataControl_->setCheckModel(model);
  dataControl_->queryMaxUptime();
  bodyModel_ = dataControl_->modifyModel();
  refreshDBData();
}

void PLRefreshTask::startUItask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                                PLSyncTaskResult result) {
  result_ = std::move(result);
  UImodel_ = model;
  UIDataControl_ = PLUIDataRefreshControl::modelControl();
  UIDataControl_->setCheckModel(model);
  UIDataControl_->queryMaxUptime();
  UIbodyModel_ = UIDataControl_->modifyModel();
  refreshUIDBData();
}

void PLRefreshTask::startRXtask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                                PLSyncTaskResult result) {
  result_ = std::move(result);
  RXmodel_ = model;
  RXDataControl_ = PLRXDataRefreshControl::modelControl();
  RXDataControl_->setCheckModel(model);
  RXDataControl_->queryMaxUptime();
  RXbodyModel_ = RXDataControl_->modifyModel();
  refreshRXDBData();
}

void PLRefreshTask::refreshDBData() {
  send(std::make_shared<PLHouseHandle>(), bodyModel_, Kind::House);
}

void PLRefreshTask::refreshUIDBData() {
  send(PLBatchSyncHandle::create(PLBatchSyncHandle::kCheckAcceptance), UIbodyModel_,
       Kind::CheckAcceptance);
}

void PLRefreshTask::refreshRXDBData() {
  send(PLBatchSyncHandle::create(PLBatchSyncHandle::kSecondLine), RXbodyModel_,
       Kind::SecondLine);
}

void PLRefreshTask::send(const std::shared_ptr<PLBatchSyncHandle>& handle,
                         std::shared_ptr<PLRequestRootModel> body, Kind kind) {
  if (!handle) {  // the kind's request service is not part of this program
    finish(PLSyncOutcome::kRefreshFailed);
    return;
  }
  auto self = this->self<PLRefreshTask>();
  // A reply that is not a dictionary ends the run as a failed request instead of leaving it
  // without an end.
  auto failed = [self](auto&&...) { self->finish(PLSyncOutcome::kRefreshFailed); };
  handle->setOtherResult(failed);
  handle->fetchManageDataUpdateByModel(
      std::move(body),
      [self, kind, failed](const os::Value& reply) {
        if (!reply.is_object()) {
          failed();
          return;
        }
        self->merge(self->mergeControl(kind), reply, kind == Kind::House);
      },
      failed);
}

std::shared_ptr<PLRefreshMergeControl> PLRefreshTask::mergeControl(Kind kind) const {
  switch (kind) {
    case Kind::House:
      return dataControl_;
    case Kind::CheckAcceptance:
      return UIDataControl_;
    case Kind::SecondLine:
      return RXDataControl_;
  }
  return nullptr;
}

void PLRefreshTask::merge(std::shared_ptr<PLRefreshMergeControl> control, const os::Value& reply,
                          bool reportMerging) {
  if (result_) result_(false, 25);
  if (reportMerging && result_) result_(false, 75);
  if (!control) {  // cleared while the request was on its way: nothing is merged
    finish(PLSyncOutcome::kRefreshFailed);
    return;
  }
  auto self = this->self<PLRefreshTask>();
  control->updateChangeInfo(reply, [self](bool stored) {
    self->finish(stored ? PLSyncOutcome::kSuccess : PLSyncOutcome::kRefreshFailed);
  });
}

void PLRefreshTask::finish(std::uint64_t progress) {
  if (finished_) return;
  finished_ = true;
  if (result_) result_(true, progress);
}

void PLRefreshTask::clear() {
  dataControl_.reset();
  UIDataControl_.reset();
  RXDataControl_.reset();
}
