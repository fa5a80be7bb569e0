#pragma once
// The rooms of one online-check batch building, floor by floor for one unit, filtered by the
// approval state of each room's materials (to upload, in review, passed, refused). Rooms still
// to upload or refused open the remote room check; the others say why they cannot. All data
// comes from the session's building control; the screen recounts when a room's state changes,
// keeping its unit and state. Created in code. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLDeliveryBuildingContentView.h"
#include "inspection/house/PLHouseUnitSelectView.h"
#include "platform/os/NotificationCenter.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLRootBackViewController.h"

class PLCheckOnlineBuildingViewController : public PLRootBackViewController,
                                            public PLDeliveryBuildingSelectDelegate {
 public:
  void viewDidLoad() override;
  void popWhereFrom() override;

  const std::shared_ptr<PLDeliveryBuildingContentView>& contentView() const { return contentView_; }
  const std::shared_ptr<PLHouseUnitSelectView>& unitSelectView() const { return unitSelectView_; }
  const std::vector<std::string>& units();
  uint64_t currentUnitIndex() const { return currentUnitIndex_; }
  int64_t lastTag() const { return lastTag_; }
  const PLBuildingControl::Grid& currentDataSource() const { return currentDataSource_; }

  void haveClickStateButtonWithTag(int64_t tag, int64_t type) override;
  void unitButtonClickWithState(bool state) override;
  void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRealRoomModel>& room) override;
  void updateSegStatusBySelectUnit();

 private:
  void setupViews();
  void setSegmentTitle();
  void unitChosen(int64_t row);
  std::optional<std::string> currentUnit();

  std::shared_ptr<PLBuildingControl> buildingControl_;
  std::shared_ptr<PLDeliveryBuildingContentView> contentView_;
  std::shared_ptr<PLHouseUnitSelectView> unitSelectView_;
  std::optional<std::vector<std::string>> units_;
  uint64_t currentUnitIndex_ = 0;
  int64_t lastTag_ = 10;
  PLBuildingControl::Grid currentDataSource_;
  os::ObserverBag observers_;
};
