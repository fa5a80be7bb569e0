#pragma once
// The delivery and reception building: the rooms of the opened batch building split by their
// reception or delivery record into pages side by side (not yet / done; for delivery batches of a
// T0 company a middle page of rooms waiting for acceptance), switched by a title menu or by
// swiping. Each page filters by room state with counts, switches the unit and opens a room in the
// room detail. Made from the storyboard "Main" with the identifier
// "PLDeliveryBuildingViewController"; the batch list fills the building control's record lists
// before it loads. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLDeliveryBuildingContentView.h"
#include "inspection/house/PLHouseUnitSelectView.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLDeliveryBuildingViewController : public PLRootBackViewController,
                                         public PLDeliveryBuildingSelectDelegate,
                                         public ui::ScrollViewDelegate {
 public:
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void popWhereFrom() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  int64_t selectedMenu() const { return selectedMenu_; }
  int64_t type() const { return type_; }
  bool isT0() const;
  int64_t pageCount() const { return isT0() ? 3 : 2; }
  // The page with tag 10 + index, once built.
  std::shared_ptr<PLDeliveryBuildingContentView> page(int64_t index) const;
  const std::shared_ptr<PLMenuView>& menuView() const { return menuView_; }
  const std::shared_ptr<PLHouseUnitSelectView>& unitSelectView() const { return unitSelectView_; }
  const std::vector<std::string>& haveStatusTitleArray() const { return haveStatusTitleArray_; }
  const std::vector<std::string>& notStatusTitleArray() const { return notStatusTitleArray_; }
  const std::vector<std::string>& units();
  uint64_t currentUnitIndex() const { return currentUnitIndex_; }
  const PLBuildingControl::Grid& currentUnitcurrentStatusList() const {
    return currentUnitcurrentStatusList_;
  }
  const std::optional<std::string>& houseImgUrl() const { return houseImgUrl_; }
  int64_t haveTag() const { return haveTag_; }
  int64_t notTag() const { return notTag_; }
  int64_t toTag() const { return toTag_; }

  // Reads the record lists of the batch building's kind into the building control.
  static void refreshDeliveryInfoOrReceptionInfoData();
  // The page's records become the floor groups of their rooms in the current unit.
  void changeDeliveryOrRecptionArrayToRealRoomArrayWithType(int64_t page);
  PLBuildingControl::Grid filterRoomByDeliveryOrReception(const std::vector<int64_t>& roomIds);
  void setSegmentTitleWithType(int64_t page);

  void haveClickStateButtonWithTag(int64_t tag, int64_t type) override;
  void unitButtonClickWithState(bool state) override;
  void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRealRoomModel>& room) override;

  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void configUI();
  void setupUnits();
  void updateSegStatusBySelectUnit();
  void configUnitComponentWithState(bool state, const std::optional<std::string>& unitText);
  void resetUnitView();
  void addNotifications();
  void menuChosen(int64_t item);
  void unitChosen(int64_t row);
  std::optional<std::string> currentUnit();
  // The state tag chosen on a page.
  int64_t tagOfPage(int64_t page) const;
  std::vector<int64_t> roomIdsOfPage(int64_t page) const;
  PLBuildingControl::Grid* roomsOfPage(int64_t page) const;

  std::shared_ptr<ui::ScrollView> scrollView_;
  int64_t selectedMenu_ = 0;
  int64_t type_ = 0;
  std::shared_ptr<PLBuildingControl> buildingControl_;
  std::vector<std::string> haveStatusTitleArray_;
  std::vector<std::string> notStatusTitleArray_;
  std::optional<std::vector<std::string>> units_;
  uint64_t currentUnitIndex_ = 0;
  PLBuildingControl::Grid currentUnitcurrentStatusList_;
  std::shared_ptr<PLHouseUnitSelectView> unitSelectView_;
  std::optional<std::string> houseImgUrl_;
  int64_t haveTag_ = 10;
  int64_t notTag_ = 10;
  int64_t toTag_ = 10;
  std::shared_ptr<PLMenuView> menuView_;
  std::vector<std::shared_ptr<PLDeliveryBuildingContentView>> pages_;
  os::ObserverBag observers_;
};
