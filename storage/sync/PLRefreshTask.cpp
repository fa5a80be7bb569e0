/*
 * Refreshes one batch from the server for any of three kinds: a start method prepares the kind's
 * control and request body, and send() and merge() then do the same work for all of them. The
 * control is kept twice, under its own type and as mergeControl_, which is the one the merge uses.
 * Both the success and the failures end through finish(), with the outcome passed as the progress
 * value.
 */
#include "storage/sync/PLRefreshTask.h"

#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"
#include "storage/merge/PLRXDataRefreshControl.h"
#include "storage/merge/PLUIDataRefreshControl.h"
#include "storage/sync/PLSyncKind.h"

void PLRefreshTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                              PLSyncTaskResult result) {
  model_ = model;
  dataControl_ = PLBuildingDataRefreshControl::modelControl();
  // The order matters: the control needs its batch before it can be queried, and the request body
  // is taken from it after the query.
  dataControl_->setCheckModel(model);
  dataControl_->queryMaxUptime();
  bodyModel_ = dataControl_->modifyModel();
  begin(std::move(result), dataControl_);
  refreshDBData();
}

void PLRefreshTask::startUItask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                                PLSyncTaskResult result) {
  UImodel_ = model;
  UIDataControl_ = PLUIDataRefreshControl::modelControl();
  UIDataControl_->setCheckModel(model);
  UIDataControl_->queryMaxUptime();
  UIbodyModel_ = UIDataControl_->modifyModel();
  begin(std::move(result), UIDataControl_);
  refreshUIDBData();
}

void PLRefreshTask::startRXtask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                                PLSyncTaskResult result) {
  RXmodel_ = model;
  RXDataControl_ = PLRXDataRefreshControl::modelControl();
  RXDataControl_->setCheckModel(model);
  RXDataControl_->queryMaxUptime();
  RXbodyModel_ = RXDataControl_->modifyModel();
  begin(std::move(result), RXDataControl_);
  refreshRXDBData();
}

void PLRefreshTask::begin(PLSyncTaskResult result, std::shared_ptr<PLRefreshMergeControl> control) {
  result_ = std::move(result);
  mergeControl_ = std::move(control);
  // The block holds its own copy of the callback, not the task, so finished_ does not keep its
  // owner alive.
  finished_.arm([result = result_](std::uint64_t progress) {
    if (result) result(true, progress);
  });
}

void PLRefreshTask::refreshDBData() {
  send(PLSyncKind::house(), bodyModel_);
}

void PLRefreshTask::refreshUIDBData() {
  send(PLSyncKind::checkAcceptance(), UIbodyModel_);
}

void PLRefreshTask::refreshRXDBData() {
  send(PLSyncKind::secondLine(), RXbodyModel_);
}

void PLRefreshTask::send(const PLSyncKind& kind, std::shared_ptr<PLRequestRootModel> body) {
  const auto handle = kind.makeHandle();
  if (!handle) {  // the kind's request service is not part of this program
    finish(PLSyncOutcome::kRefreshFailed);
    return;
  }
  // The request's blocks hold the task, so it lives until the answer has come even if its owner
  // lets go of it.
  auto self = this->self<PLRefreshTask>();
  // A reply that is not a dictionary ends the run as a failed request instead of leaving it
  // without an end.
  auto failed = [self](auto&&...) { self->finish(PLSyncOutcome::kRefreshFailed); };
  handle->setOtherResult(failed);
  handle->fetchManageDataUpdateByModel(
      std::move(body),
      [self, reportMerging = kind.refreshReportsMerging, failed](const os::Value& reply) {
        if (!reply.is_object()) {
          failed();
          return;
        }
        self->merge(reply, reportMerging);
      },
      failed);
}

void PLRefreshTask::merge(const os::Value& reply, bool reportMerging) {
  if (result_) result_(false, 25);
  // Kinds that report merging show 25 and then 75 before the merge starts; the others stay at 25
  // until the end.
  if (reportMerging && result_) result_(false, 75);
  // The local pointer keeps the control alive through the call below, even if clear() empties the
  // member meanwhile.
  const auto control = mergeControl_;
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
  finished_(progress);
}

// Only the controls are released; the end report stays armed. A reply that comes later finds no
// merge control and ends the run as a failed refresh, so the callback still gets its finished
// report.
void PLRefreshTask::clear() {
  dataControl_.reset();
  UIDataControl_.reset();
  RXDataControl_.reset();
  mergeControl_.reset();
}
