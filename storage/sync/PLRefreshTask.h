#pragma once
// Brings a downloaded batch database up to date: sends, per table, the newest modification time
// the local table holds, and hands the server's changed rows to the merge control of the kind.
// Reports: (not finished, 25) when the server has answered, (not finished, 75) for house
// inspection when the merge starts, (finished, 100) once the merge is stored. Every failure ends
// the run with (finished, 25): a failed request, a reply that is not a dictionary, a merge that
// was rolled back. The task shows no toast.
//
// Started on the main thread; every report is made on the main queue. The request and merge
// callbacks keep the task alive until they have run.
#include <memory>

#include "platform/os/Value.h"
#include "storage/sync/PLSyncTask.h"

class PLBaseInfoModel;
class PLUIBaseInfoModel;
class PLRXBaseInfoModel;
class PLBuildingDataRefreshControl;
class PLUIDataRefreshControl;
class PLRXDataRefreshControl;
class PLRefreshMergeControl;
class PLBatchSyncHandle;
class PLRequestRootModel;
struct PLSyncKind;
class PLBuildingmodifyModel;
class PLUImodifyModel;
class PLmodifyRXModel;

class PLRefreshTask : public PLModelControl<PLRefreshTask, PLSyncTask> {
 public:
  virtual void startTask(const std::shared_ptr<PLBaseInfoModel>& model, PLSyncTaskResult result);
  virtual void startUItask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                           PLSyncTaskResult result);
  virtual void startRXtask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                           PLSyncTaskResult result);
  // The request step of each kind.
  void refreshDBData();
  void refreshUIDBData();
  void refreshRXDBData();
  // Releases the merge controls: a reply that arrives afterwards is not merged and the run ends
  // with (finished, 25).
  void clear() override;

  const PLSyncTaskResult& result() const { return result_; }
  const std::shared_ptr<PLBaseInfoModel>& model() const { return model_; }
  const std::shared_ptr<PLUIBaseInfoModel>& UImodel() const { return UImodel_; }
  const std::shared_ptr<PLRXBaseInfoModel>& RXmodel() const { return RXmodel_; }
  const std::shared_ptr<PLBuildingDataRefreshControl>& dataControl() const { return dataControl_; }
  const std::shared_ptr<PLUIDataRefreshControl>& UIDataControl() const { return UIDataControl_; }
  const std::shared_ptr<PLRXDataRefreshControl>& RXDataControl() const { return RXDataControl_; }
  const std::shared_ptr<PLBuildingmodifyModel>& bodyModel() const { return bodyModel_; }
  const std::shared_ptr<PLUImodifyModel>& UIbodyModel() const { return UIbodyModel_; }
  const std::shared_ptr<PLmodifyRXModel>& RXbodyModel() const { return RXbodyModel_; }

 private:
  // A new run of the kind: its reports go to `result`, its reply to `control`.
  void begin(PLSyncTaskResult result, std::shared_ptr<PLRefreshMergeControl> control);
  // The request step: the body through the kind's handle; the reply goes to merge().
  void send(const PLSyncKind& kind, std::shared_ptr<PLRequestRootModel> body);
  // The reply of the request step: merged by the run's merge control (taken at the reply, so a
  // clear() made meanwhile is seen); `reportMerging` adds the 75 of the kinds that report it.
  void merge(const os::Value& reply, bool reportMerging);
  // The one finished report of the run.
  void finish(std::uint64_t progress);

  PLSyncTaskResult result_;
  PLRunEnd<std::uint64_t> finished_;
  // The run's merge control, one of the kind's controls below.
  std::shared_ptr<PLRefreshMergeControl> mergeControl_;
  std::shared_ptr<PLBaseInfoModel> model_;
  std::shared_ptr<PLUIBaseInfoModel> UImodel_;
  std::shared_ptr<PLRXBaseInfoModel> RXmodel_;
  std::shared_ptr<PLBuildingDataRefreshControl> dataControl_;
  std::shared_ptr<PLUIDataRefreshControl> UIDataControl_;
  std::shared_ptr<PLRXDataRefreshControl> RXDataControl_;
  std::shared_ptr<PLBuildingmodifyModel> bodyModel_;
  std::shared_ptr<PLUImodifyModel> UIbodyModel_;
  std::shared_ptr<PLmodifyRXModel> RXbodyModel_;
};
