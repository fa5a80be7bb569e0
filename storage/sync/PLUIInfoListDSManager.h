#pragma once
// The check-acceptance sync manager (PLSyncManagerBase): batches are known by their `batchID`.
// A download ends when the database file is in, and a fully taken upload ends at once; the
// refresh of the batch then goes on in the background and shows its own toast. Its reports carry
// no record type. Main thread only; the callback is called on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/sync/PLSyncManagerBase.h"

class PLUIInfoListDSManager final : public PLSyncManagerBase {
 public:
  using Rows = std::vector<std::shared_ptr<PLUIBaseInfoModel>>;
  // (progress 0 to 100, batch id, finished).
  using InfoListChangedCallback =
      std::function<void(std::uint64_t progress, const std::string& batchID, bool finished)>;

  static std::shared_ptr<PLUIInfoListDSManager> model();
  PLUIInfoListDSManager();

  const Rows& localList() const { return localList_; }
  void setLocalList(Rows rows) { localList_ = std::move(rows); }
  // The control of the list table "UIInfoListTable" through which rows are saved.
  const std::shared_ptr<PLRootModelControl>& control() const { return control_; }
  void setControl(std::shared_ptr<PLRootModelControl> control) { control_ = std::move(control); }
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
  Row rowWithId(const std::string& batchID) const override;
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

 private:
  static std::shared_ptr<PLUIBaseInfoModel> batch(const Row& row);

  Rows localList_;
  std::shared_ptr<PLRootModelControl> control_;
  InfoListChangedCallback infoListChanged_;
};
