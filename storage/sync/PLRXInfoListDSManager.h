#pragma once
// The second-line sync manager (PLSyncManagerBase): batch buildings are known by their
// `batchBuildingId`. A download ends when the database file is in (and empties the batch's
// recent-choice history when the batch was not on the device before); the refresh of the batch
// then goes on in the background. Its reports carry no record type. Main thread only; the
// callback is called on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLInfoListControl.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/sync/PLSyncManagerBase.h"

class PLRXInfoListDSManager final : public PLSyncManagerBase {
 public:
  using Rows = std::vector<std::shared_ptr<PLRXBaseInfoModel>>;
  // (progress 0 to 100, batch building id, finished).
  using InfoListChangedCallback = std::function<void(
      std::uint64_t progress, const std::string& batchBuildingId, bool finished)>;

  static std::shared_ptr<PLRXInfoListDSManager> model();
  PLRXInfoListDSManager();

  const Rows& localList() const { return localList_; }
  void setLocalList(Rows rows) { localList_ = std::move(rows); }
  const std::shared_ptr<PLRXInfoListControl>& control() const { return control_; }
  void setControl(std::shared_ptr<PLRXInfoListControl> control) { control_ = std::move(control); }
  const InfoListChangedCallback& infoListChangedCallback() const { return infoListChanged_; }
  void setInfoListChangedCallback(InfoListChangedCallback callback) {
    infoListChanged_ = std::move(callback);
  }

  // The record type is not used.
  void downLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows);
  void upLoadAllIfNeedWithType(std::int64_t recordType, const Rows& rows);
  std::size_t allNeedDownLoadCountWithBatchArray(const Rows& rows) const;
  std::size_t allNeedUpLoadCountWithBatchArray(const Rows& rows) const;

 protected:
  Row rowWithId(const std::string& batchBuildingId) const override;
  std::string idOf(const PLDBBaseModel& row) const override;
  std::int64_t recordTypeOf(const PLDBBaseModel& row) const override;
  void saveRow(const Row& row) override;
  void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
              bool finished) override;
  void reportCleared() override;
  void dropListAndControl() override;
  void startDownload(PLDownLoadTask& task, const Row& row, PLSyncTaskResult result) override;
  void startRefresh(PLRefreshTask& task, const Row& row, PLSyncTaskResult result) override;
  void startUpload(PLUploadTask& task, const Row& row, PLUploadTaskResult result) override;
  void didDownloadNewBatch(const Row& row) override;

 private:
  static std::shared_ptr<PLRXBaseInfoModel> batch(const Row& row);

  Rows localList_;
  std::shared_ptr<PLRXInfoListControl> control_;
  InfoListChangedCallback infoListChanged_;
};
