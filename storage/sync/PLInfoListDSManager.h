#pragma once
// The house-inspection sync manager: downloads, uploads and refreshes the batch buildings of one
// task-list screen one at a time (PLSyncManagerBase), and sends the materials of online
// room-check batch buildings. The screen creates it with model(), hands it the rows it shows
// before every request, its list control, and its report callbacks. Main thread only; the
// callbacks are called on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLSyncManagerBase.h"

class PLInfoListDSManager final : public PLSyncManagerBase {
 public:
  using Rows = std::vector<std::shared_ptr<PLBaseInfoModel>>;
  // (record type, progress 0 to 100, batch building id, finished).
  using InfoListChangedCallback = std::function<void(
      std::int64_t recordType, std::uint64_t progress, const std::string& batchBuildingId,
      bool finished)>;
  // (record type, materials in all, materials sent, share of the current file, batch building
  // id, finished).
  using MaterialListChangedCallback = std::function<void(
      std::int64_t recordType, std::int64_t total, std::int64_t done, double fraction,
      const std::string& batchBuildingId, bool finished)>;

  // A new idle manager that resets itself on the session notifications.
  static std::shared_ptr<PLInfoListDSManager> model();
  PLInfoListDSManager();

  const Rows& localList() const { return localList_; }
  void setLocalList(Rows rows) { localList_ = std::move(rows); }
  const std::shared_ptr<PLInfoListControl>& control() const { return control_; }
  void setControl(std::shared_ptr<PLInfoListControl> control) { control_ = std::move(control); }
  const InfoListChangedCallback& infoListChangedCallback() const { return infoListChanged_; }
  void setInfoListChangedCallback(InfoListChangedCallback callback) {
    infoListChanged_ = std::move(callback);
  }
  const MaterialListChangedCallback& materialListChangedCallback() const {
    return materialListChanged_;
  }
  void setMaterialListChangedCallback(MaterialListChangedCallback callback) {
    materialListChanged_ = std::move(callback);
  }

  // Queue every row that needs a download (flag exactly 1) or an upload (flag exactly 2, or bit
  // 4) and is neither running nor waiting; then report (recordType, progress, running id, false).
  void downLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows);
  void upLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows);
  // How many rows the operations above would queue.
  std::size_t allNeedDownLoadCountWithBatchArray(const Rows& rows) const;
  std::size_t allNeedUpLoadCountWithBatchArray(const Rows& rows) const;

 protected:
  Row rowWithId(const std::string& batchBuildingId) const override;
  std::string idOf(const PLDBBaseModel& row) const override;
  std::int64_t recordTypeOf(const PLDBBaseModel& row) const override;
  bool isRemoteInspection(const PLDBBaseModel& row) const override;
  void saveRow(const Row& row) override;
  void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
              bool finished) override;
  void reportCleared() override;
  void dropListAndControl() override;
  void startDownload(PLDownLoadTask& task, const Row& row, PLSyncTaskResult result) override;
  void startRefresh(PLRefreshTask& task, const Row& row, PLSyncTaskResult result) override;
  void startUpload(PLUploadTask& task, const Row& row, PLUploadTaskResult result) override;
  void materialUploadTask(const Row& row) override;

 private:
  static std::shared_ptr<PLBaseInfoModel> house(const Row& row);
  void materialReport(std::int64_t recordType, std::int64_t total, std::int64_t done,
                      double fraction, const std::string& id, bool finished);

  Rows localList_;
  std::shared_ptr<PLInfoListControl> control_;
  InfoListChangedCallback infoListChanged_;
  MaterialListChangedCallback materialListChanged_;
};
