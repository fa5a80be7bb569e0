#pragma once
// The simulated-acceptance building: the building name, the unit shown, five room-state filters
// with their counts and the unit's rooms floor by floor as coloured tiles. Everything comes from
// the session's building control of the opened batch building; the screen writes nothing and
// recounts when another screen reports a room's state changed. A tap on a room opens the room
// detail. Made in code. Main thread only.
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

class PLInsBuildingViewController : public PLRootBackViewController,
                                    public PLDeliveryBuildingSelectDelegate {
 public:
  void viewDidLoad() override;
  void popWhereFrom() override;

  int64_t type() const { return type_; }
  const std::shared_ptr<PLDeliveryBuildingContentView>& contenView() const { return contenView_; }
  const std::shared_ptr<PLHouseUnitSelectView>& unitSelectView() const { return unitSelectView_; }
  const std::vector<std::string>& statusTitleArray() const { return statusTitleArray_; }
  // The building's units, sorted by their numbers; computed once.
  const std::vector<std::string>& units();
  uint64_t currentUnitIndex() const { return currentUnitIndex_; }
  const PLBuildingControl::Grid& currentUnitcurrentStatusList() const {
    return currentUnitcurrentStatusList_;
  }
  int64_t stateTag() const { return stateTag_; }
  const std::optional<std::string>& houseImgUrl() const { return houseImgUrl_; }

  void haveClickStateButtonWithTag(int64_t tag, int64_t type) override;
  void unitButtonClickWithState(bool state) override;
  void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRealRoomModel>& room) override;

  // The units in ascending order of the number each holds after its leading non-digits (0 when
  // none); the marker of rooms without unit reads "无".
  static std::vector<std::string> sortedUnits(std::vector<std::string> units);
  // "无单元" without units; else the unit, followed by "单元" unless it holds it already.
  static std::string unitText(const std::vector<std::string>& units, std::size_t index);
  // "%@(%ld)": each title with the count of the same index.
  static std::vector<std::string> titlesWithCounts(const std::vector<std::string>& titles,
                                                   const std::vector<uint64_t>& counts);

 private:
  void configUI();
  void setupUnits();
  void dealAllRoomData();
  void setStateArrayTitle();
  void updateSegStatusBySelectUnit();
  void addNotifications();
  void unitChosen(int64_t row);
  std::optional<std::string> currentUnit();

  int64_t type_ = 0;
  std::shared_ptr<PLDeliveryBuildingContentView> contenView_;
  std::shared_ptr<PLBuildingControl> buildingControl_;
  std::shared_ptr<PLHouseUnitSelectView> unitSelectView_;
  std::vector<std::string> statusTitleArray_;
  std::optional<std::vector<std::string>> units_;
  uint64_t currentUnitIndex_ = 0;
  PLBuildingControl::Grid currentUnitcurrentStatusList_;
  int64_t stateTag_ = 10;
  std::optional<std::string> houseImgUrl_;
  os::ObserverBag observers_;
};
