#pragma once
// The check-acceptance sync manager (PLSyncManagerBase): batches are known by their `batchID`.
// A download ends when the database file is in, and a fully taken upload ends at once; the
// refresh of the batch then goes on in the background and shows its own toast. Its reports carry
// no record type. Main thread only (asserted in debug builds); the callback is called on the main
// thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/sync/PLListSyncManager.h"

class PLUIInfoListDSManager final
    : public PLListSyncManager<PLUIInfoListDSManager, PLUIBaseInfoModel, PLRootModelControl> {
 public:
  // (progress 0 to 100, batch id, finished).
  using InfoListChangedCallback =
      std::function<void(std::uint64_t progress, const std::string& batchID, bool finished)>;

  PLUIInfoListDSManager();

  const InfoListChangedCallback& infoListChangedCallback() const { return infoListChanged_; }
  void setInfoListChangedCallback(InfoListChangedCallback callback) {
    OS_ASSERT_MAIN_THREAD();
    infoListChanged_ = std::move(callback);
  }

 protected:
  Row rowWithId(const std::string& batchID) const override;
  void saveRow(const Row& row) override;
  void report(std::int64_t recordType, std::uint64_t progress, const std::string& id,
              bool finished) override;
  void reportCleared() override;

 private:
  InfoListChangedCallback infoListChanged_;
};
