#pragma once
// Sends the online room-check materials of one house-inspection batch building: their files go
// to object storage through the online-check material handle, then their list goes to the
// server, which answers with the materials it took; those are marked taken in the batch database.
//
// Reports (finished, done, total, fraction): (false, total − remaining, total, f) while files go;
// one finished report after the server step: (true, n, n, 1.0) when every material reached the
// server, done below total when a file, the credential, the post or a material's confirmation
// failed (the list row then keeps its change bit and the materials go again with the next run).
// "素材上传失败" is shown for a failed file step, the request's text for a failed post; done is 0
// when the server step failed. After clear() no report, toast or further step follows, but the
// materials of a reply already on its way are still marked taken.
//
// Started on the main thread. Progress comes on the thread of the handle's reports; the server
// step's reports on the main queue.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "storage/sync/PLSyncTask.h"

class PLBaseInfoModel;
class PLBuildingDataUploadControl;
class PLCheckOnlineMaterialHandle;
class PLInspectMaterialModel;

class PLMaterialUploadTask : public PLModelControl<PLMaterialUploadTask, PLSyncTask> {
 public:
  virtual void startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                         PLMaterialUploadTaskResult result);
  // The object-storage step and the server step of a started run.
  void uploadToOSS();
  void uploadToServer();
  // Cancels the handle's transfers and stops the run: no report, toast or step follows.
  void clear() override;

  bool isStopped() const;
  const PLMaterialUploadTaskResult& result() const { return result_; }
  const std::shared_ptr<PLBuildingDataUploadControl>& dataControl() const { return dataControl_; }
  const std::shared_ptr<PLCheckOnlineMaterialHandle>& materialHandle() const {
    return materialHandle_;
  }
  const std::vector<std::shared_ptr<PLInspectMaterialModel>>& allMaterials() const {
    return allMaterials_;
  }

 private:
  // The one finished report of the run; done below total for a failed run.
  void finish(std::int64_t done, std::int64_t total, double fraction);
  void finishFilesFailed();
  // The run's count of materials: those sent to storage, or 1 when none had to go.
  std::int64_t runTotal() const;

  std::atomic<bool> isStopped_ = false;
  PLRunEnd<std::int64_t, std::int64_t, double> finished_;
  std::atomic<bool> serverStepStarted_ = false;
  std::atomic<bool> filesFailed_ = false;
  std::atomic<std::int64_t> done_ = 0;
  PLMaterialUploadTaskResult result_;
  std::shared_ptr<PLBuildingDataUploadControl> dataControl_;
  std::shared_ptr<PLCheckOnlineMaterialHandle> materialHandle_;
  std::vector<std::shared_ptr<PLInspectMaterialModel>> allMaterials_;
  std::atomic<double> fraction_ = 0.0;
};
