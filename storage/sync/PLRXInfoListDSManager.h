#pragma once
// The second-line sync manager (PLSyncManagerBase): batch buildings are known by their
// `batchBuildingId`. A download ends when the database file is in (and empties the batch's
// recent-choice history when the batch was not on the device before); the refresh of the batch
// then goes on in the background. Its reports carry no record type. Main thread only (asserted
// in debug builds); the callback is called on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLInfoListControl.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/sync/PLListSyncManager.h"

class PLRXInfoListDSManager final
    : public PLListSyncManager<PLRXInfoListDSManager, PLRXBaseInfoModel, PLRXInfoListControl> {
 public:
  // (progress 0 to 100, batch building id, finished).
  using InfoListChangedCallback = std::function<void(
      std::uint64_t progress, const std::string& batchBuildingId, bool finished)>;

  PLRXInfoListDSManager();

  const InfoListChangedCallback& infoListChangedCallback() const { return infoListChanged_; }
  void setInfoListChangedCallback(InfoListChangedCallback callback) {
    OS_ASSERT_MAIN_THREAD();
    infoListChanged_ = std::move(callback);
  }

 protected:
  Row rowWithId(const std::string& batchBuildingId) const override;
  void saveRow(const Row& row) override;
  void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
              bool finished) override;
  void reportCleared() override;

 private:
  InfoListChangedCallback infoListChanged_;
};
