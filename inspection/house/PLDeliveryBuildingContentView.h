#pragma once
// One page of a building screen: the state filter cell (96 points high) with the building name,
// the unit switch and the state buttons, and below it the grid of the rooms it is given, one
// section per floor, each room a tile in the colour of its state. The page holds only the floor
// groups it is handed and reports taps to its delegate, which decides what is shown. Page index 1
// and 2 use the four-state cell, any other the five-state one. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLBuildingRoomOtherStateCell.h"
#include "inspection/house/PLBuildingRoomStateCell.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "storage/db/house/PLRealRoomModel.h"

// Every operation is optional: the defaults do nothing.
class PLDeliveryBuildingSelectDelegate {
 public:
  virtual ~PLDeliveryBuildingSelectDelegate() = default;
  // A state button was chosen on the page of that index.
  virtual void haveClickStateButtonWithTag(int64_t tag, int64_t type) { (void)tag, (void)type; }
  // The unit switch was tapped; `state` is the cell's state before the tap (NO: open the list).
  virtual void unitButtonClickWithState(bool state) { (void)state; }
  virtual void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRealRoomModel>& room) {
    (void)room;
  }
};

class PLDeliveryBuildingContentView : public ui::View,
                                      public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegate {
 public:
  using Rooms = std::vector<std::shared_ptr<PLRealRoomModel>>;
  using Grid = std::vector<Rooms>;
  static constexpr const char* kCellIdentifier = "PLHouseBuildingCollectionViewCell";
  static constexpr const char* kHeaderIdentifier = "PLHouseBuildingCollectionViewHeader";

  PLDeliveryBuildingContentView();

  void setDelegate(std::weak_ptr<PLDeliveryBuildingSelectDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // 2: five equal state columns in the five-state cell; anything else four.
  int64_t type() const { return type_; }
  void setType(int64_t type) { type_ = type; }
  const Grid& dataSource() const { return dataSource_; }
  void setDataSource(Grid groups) { dataSource_ = std::move(groups); }
  double cellWidth() const { return cellWidth_; }
  // The gradient of a room's tile (start and end hex); unset, the colours of its state code.
  using RoomColors =
      std::function<std::pair<std::string, std::string>(const PLRealRoomModel& room)>;
  void setRoomColors(RoomColors colors) { roomColors_ = std::move(colors); }

  // Made on first use.
  const std::shared_ptr<PLBuildingRoomStateCell>& stateCell();
  const std::shared_ptr<PLBuildingRoomOtherStateCell>& otherStateCell();
  const std::shared_ptr<ui::CollectionView>& collectionView();
  const std::shared_ptr<ui::View>& noDataView();

  void setupUIWithIndex(int64_t index, const std::vector<std::string>& haveStatusTitles,
                        const std::vector<std::string>& notStatusTitles);
  // The building name, "无" when empty, on both cells.
  void setBatchBuildingLabelText(const std::optional<std::string>& text);
  // To the four-state cell for type 1 or 2, else to the five-state cell.
  void setStateLabelTextWithTextArray(const std::vector<std::string>& titles, int64_t type);
  void configUnitComponentState(bool state, int64_t type,
                                const std::optional<std::string>& unitText, std::size_t unitCount);
  // Marks the unit list closed on the cells that exist.
  void resetUnitView();

  void layoutSubviews() override;

  int64_t numberOfSectionsInCollectionView(ui::CollectionView& collectionView) override;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& collectionView, const std::string& kind,
      const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;
  std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                       ui::CollectionViewLayout& layout,
                                                       int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                            ui::CollectionViewLayout& layout,
                                                            int64_t section) override;
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                 ui::CollectionViewLayout& layout,
                                                                 int64_t section) override;
  std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& collectionView,
                                                          ui::CollectionViewLayout& layout,
                                                          int64_t section) override;

 private:
  PLRoomStateFilterCell* shownCell() const { return shownCell_; }

  std::weak_ptr<PLDeliveryBuildingSelectDelegate> delegate_;
  std::shared_ptr<PLBuildingRoomStateCell> stateCell_;
  std::shared_ptr<PLBuildingRoomOtherStateCell> otherStateCell_;
  int64_t type_ = 0;
  std::shared_ptr<ui::CollectionView> collectionView_;
  Grid dataSource_;
  double cellWidth_ = 0;
  std::shared_ptr<ui::View> noDataView_;
  PLRoomStateFilterCell* shownCell_ = nullptr;
  RoomColors roomColors_;
};
