#pragma once
// Sends a batch's local changes: first every file that the changed rows name goes to object
// storage, then the changed rows go to the server in one request, and the server's per-row
// verdicts are written back into the batch database. House inspection sends at most 500 problem
// orders per run; a larger backlog goes in batches over several runs, numbered per batch
// building (PLHouseProblemBatch).
//
// Reports (PLSyncTask.h): the file step's progress halved (PLUploadStep::Files, 0 to 50), then
// (not finished, 50) and (not finished, 75) of the row step and its outcome code
// (PLUploadStep::Rows): 100, 99, 25 (house: more batches remain), 1 (check-acceptance, second
// line: a refused problem row, its text shown), 50 (no result dictionary), 0 (the request failed,
// its text shown). A file failure ends with (finished, halved progress below 50, Files) and
// "图片上传失败"; a missing credential with (finished, 0, Files) and the request's text. A run that
// fails before the server's verdicts changes no row.
//
// Started on the main thread. The file step runs on the global queue; its reports and the start
// of the row step come on the thread of the transfer report. The row step's reports come on the
// main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/sync/PLSyncKind.h"
#include "storage/sync/PLSyncTask.h"

class PLBaseInfoModel;
class PLUIBaseInfoModel;
class PLRXBaseInfoModel;
class PLBuildingDataUploadControl;
class PLUIDataUploadControl;
class PLRXDataUploadControl;
class PLOSSPathsUpLoadControl;
class PLHouseRequestModel;
class PLUIRequestModel;
class PLRXRequestModel;
class PLRequestRootModel;
namespace os {
class UserDefaults;
}

class PLUploadTask : public PLModelControl<PLUploadTask, PLSyncTask> {
 public:
  // At most this many problem orders go in one house run.
  static constexpr std::size_t kProblemBatchSize = 500;

  virtual void startTask(const std::shared_ptr<PLBaseInfoModel>& model, PLUploadTaskResult result);
  virtual void startUITask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                           PLUploadTaskResult result);
  virtual void startRXTask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                           PLUploadTaskResult result);
  // The file step and the row step of each kind.
  void uploadDataToOOS();
  void uploadDataToUIOOS();
  void uploadDataToRXOOS();
  void uploadDataToServer();
  void uploadDataToUIServer();
  void uploadDataToRXServer();
  // Detaches the storage client from the paths control and releases the controls: a file step
  // under way ends with its progress so far. A reply already on its way still has its verdicts
  // written back, so rows the server confirmed are not sent again.
  void clear() override;

  bool isAll() const { return isAll_; }
  const PLUploadTaskResult& result() const { return result_; }
  const std::shared_ptr<PLBuildingDataUploadControl>& dataControl() const { return dataControl_; }
  const std::shared_ptr<PLUIDataUploadControl>& UIdataControl() const { return UIdataControl_; }
  const std::shared_ptr<PLRXDataUploadControl>& RXdataControl() const { return RXdataControl_; }
  const std::vector<os::Value>& paths() const { return paths_; }
  const std::shared_ptr<PLOSSPathsUpLoadControl>& control() const { return control_; }
  const std::shared_ptr<PLHouseRequestModel>& bodyModel() const { return bodyModel_; }
  const std::shared_ptr<PLUIRequestModel>& UIbodyModel() const { return UIbodyModel_; }
  const std::shared_ptr<PLRXRequestModel>& RXbodyModel() const { return RXbodyModel_; }
  os::UserDefaults& userDefaults();
  std::int64_t batchNum() const { return batchNum_; }

 private:
  // Writes the server's per-row verdicts into the batch database; true when the server took only
  // part of the rows.
  using SaveVerdicts = std::function<bool(const os::Value& reply)>;
  // A new run of the kind whose verdicts `saveVerdicts` writes (through the run's own control,
  // so that clear() does not stop it).
  void begin(const PLSyncKind& kind, PLUploadTaskResult result, SaveVerdicts saveVerdicts);
  void fileStep();
  void rowStep();
  void report(bool finished, std::uint64_t progress, PLUploadStep step);
  void answer(const os::Value& reply, const SaveVerdicts& saveVerdicts);

  const PLSyncKind* kind_ = &PLSyncKind::house();
  SaveVerdicts saveVerdicts_;
  // The run's body: one of the kind's body models below.
  std::shared_ptr<PLRequestRootModel> body_;
  bool isAll_ = true;
  PLRunEnd<std::uint64_t, PLUploadStep> finished_;
  PLUploadTaskResult result_;
  std::string batchBuildingId_;
  std::string batchNumber_;  // of this run's batch, stored once the server has taken it
  std::shared_ptr<PLBuildingDataUploadControl> dataControl_;
  std::shared_ptr<PLUIDataUploadControl> UIdataControl_;
  std::shared_ptr<PLRXDataUploadControl> RXdataControl_;
  std::vector<os::Value> paths_;
  std::shared_ptr<PLOSSPathsUpLoadControl> control_;
  std::shared_ptr<PLHouseRequestModel> bodyModel_;
  std::shared_ptr<PLUIRequestModel> UIbodyModel_;
  std::shared_ptr<PLRXRequestModel> RXbodyModel_;
  os::UserDefaults* userDefaults_ = nullptr;
  std::int64_t batchNum_ = 0;
};
