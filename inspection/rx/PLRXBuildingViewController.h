#pragma once
// The rooms of one room type of the opened second-line batch building: a header with the
// building name, a unit drop-down and four state filters with counts, and below it the rooms of
// the chosen unit by floor in a waterfall grid; a room opens its area check. The rooms are loaded
// once, by a batch control of the screen's own; units, filters and the room-status notification
// work on them in memory. Each time the screen is shown it warns when more than 200 changed rows
// wait for upload. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLHouseUnitSelectView.h"
#include "inspection/rx/PLRXBuildingContentView.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/PopupPresenter.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"

class PLRXBuildingViewController : public PLRootBackViewController,
                                   public PLRXBuildingContentViewDelegate {
 public:
  PLRXBuildingViewController();
  ~PLRXBuildingViewController() override;

  // ---- set by the space screen, before the view loads ----
  const std::string& roomType() const { return roomType_; }
  void setRoomType(std::string type) { roomType_ = std::move(type); }

  // ---- state ----
  const std::shared_ptr<PLRXBatchControl>& buildingControl() const { return buildingControl_; }
  // Built on first use, numbers in order, "无" for the rooms without a unit.
  const std::vector<std::string>& units();
  std::uint64_t currentUnitIndex() const { return currentUnitIndex_; }
  const std::vector<std::string>& statusTitleArray() const { return statusTitleArray_; }
  int64_t stateTag() const { return stateTag_; }
  const PLRXBatchControl::FloorGroups& currentUnitcurrentStatusList() const {
    return currentUnitcurrentStatusList_;
  }
  const std::shared_ptr<PLHouseUnitSelectView>& unitSelectView() const { return unitSelectView_; }
  const std::shared_ptr<PLRXBuildingContentView>& contenView() const { return contenView_; }
  // The upload warning while it is shown.
  std::shared_ptr<ui::PopupPresenter> uploadWarning() const { return uploadWarning_.lock(); }

  // The unit order: the number after A's leading non-digits against the number at the very start
  // of B (0 when B starts otherwise); A goes after B only when its number is larger.
  static std::vector<std::string> sortedUnits(std::vector<std::string> units);
  // A unit's header text: "单元" appended unless it holds it; "单元" alone without units.
  static std::string unitText(const std::vector<std::string>& units, std::size_t index);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void dealAllRoomData();
  void setStateArrayTitle();
  void setupUnits();
  void updateSegStatusBySelectUnit();
  void reloadRelRoomStatusChange();
  void haveClickStateButtonWithTag(int64_t tag, int64_t type) override;
  void unitButtonClickWithState(bool state) override;
  void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRXCkaBatchRoom>& room) override;

 private:
  std::optional<std::string> currentUnit();
  void unitChosen(int64_t index);
  void warnOfPendingUploads();

  std::string roomType_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  std::optional<std::vector<std::string>> units_;
  std::uint64_t currentUnitIndex_ = 0;
  std::vector<std::string> statusTitleArray_;
  int64_t stateTag_ = 10;
  PLRXBatchControl::FloorGroups currentUnitcurrentStatusList_;
  std::shared_ptr<PLHouseUnitSelectView> unitSelectView_;
  std::shared_ptr<PLRXBuildingContentView> contenView_;
  std::weak_ptr<ui::PopupPresenter> uploadWarning_;
  os::ObserverBag observers_;
};
