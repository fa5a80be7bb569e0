#pragma once
// The house-inspection sync manager: downloads, uploads and refreshes the batch buildings of one
// task-list screen one at a time (PLSyncManagerBase), and sends the materials of online
// room-check batch buildings. The screen creates it with model(), hands it the rows it shows
// before every request, its list control, and its report callbacks. Main thread only (asserted
// in debug builds); the callbacks are called on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLListSyncManager.h"

class PLInfoListDSManager final
    : public PLListSyncManager<PLInfoListDSManager, PLBaseInfoModel, PLInfoListControl> {
 public:
  // (record type, progress 0 to 100, batch building id, finished).
  using InfoListChangedCallback =
      std::function<void(std::int64_t recordType, std::uint64_t progress,
                         const std::string& batchBuildingId, bool finished)>;
  // (record type, materials in all, materials sent, share of the current file, batch building
  // id, finished).
  using MaterialListChangedCallback =
      std::function<void(std::int64_t recordType, std::int64_t total, std::int64_t done,
                         double fraction, const std::string& batchBuildingId, bool finished)>;

  PLInfoListDSManager();

  const InfoListChangedCallback& infoListChangedCallback() const { return infoListChanged_; }
  void setInfoListChangedCallback(InfoListChangedCallback callback) {
    OS_ASSERT_MAIN_THREAD();
    infoListChanged_ = std::move(callback);
  }
  const MaterialListChangedCallback& materialListChangedCallback() const {
    return materialListChanged_;
  }
  void setMaterialListChangedCallback(MaterialListChangedCallback callback) {
    OS_ASSERT_MAIN_THREAD();
    materialListChanged_ = std::move(callback);
  }

 protected:
  Row rowWithId(const std::string& batchBuildingId) const override;
  void saveRow(const Row& row) override;
  void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
              bool finished) override;
  void reportCleared() override;
  void materialUploadTask(const Row& row) override;

 private:
  void materialReport(std::int64_t recordType, std::int64_t total, std::int64_t done,
                      double fraction, const std::string& id, bool finished);

  InfoListChangedCallback infoListChanged_;
  MaterialListChangedCallback materialListChanged_;
};
