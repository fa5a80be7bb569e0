#pragma once
// The second-line building page: the state filter header (96 points high: building name, unit
// switch, four state filters with counts) and below it the waterfall grid of the floors it is
// given, three columns, one section per floor under a "楼层：" header, each room a tile with its
// house number, kind of space and check-state mark. An empty list shows "暂无数据". The view holds
// only the floors it is handed and reports taps to its delegate. Index 1 or 2 uses the four-state
// header, any other the five-state one. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLBuildingRoomOtherStateCell.h"
#include "inspection/house/PLBuildingRoomStateCell.h"
#include "platform/ui/CollectionView.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"
#include "ui/widgets/PLWaterFlowLayout.h"

// Every operation is optional: the defaults do nothing.
class PLRXBuildingContentViewDelegate {
 public:
  virtual ~PLRXBuildingContentViewDelegate() = default;
  virtual void haveClickStateButtonWithTag(int64_t tag, int64_t type) { (void)tag, (void)type; }
  // `state` is the unit switch's state before the tap (NO: the list is to open).
  virtual void unitButtonClickWithState(bool state) { (void)state; }
  virtual void haveSelectBuildingCollectionViewCellWith(
      const std::shared_ptr<PLRXCkaBatchRoom>& room) {
    (void)room;
  }
};

class PLRXBuildingContentView : public ui::View,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegate,
                                public PLWaterFlowLayoutDelegate {
 public:
  using Rooms = std::vector<std::shared_ptr<PLRXCkaBatchRoom>>;
  using Floors = std::vector<Rooms>;
  static constexpr const char* kHeaderIdentifier = "PLHouseBuildingCollectionViewHeader";
  static constexpr double kHeaderHeight = 96;

  void setDelegate(std::weak_ptr<PLRXBuildingContentViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const Floors& dataSource() const { return dataSource_; }
  void setDataSource(Floors floors) { dataSource_ = std::move(floors); }

  // Made on first use.
  const std::shared_ptr<PLBuildingRoomStateCell>& stateCell();
  const std::shared_ptr<PLBuildingRoomOtherStateCell>& otherStateCell();
  const std::shared_ptr<ui::CollectionView>& collectionView();
  const std::shared_ptr<PLWaterFlowLayout>& layout();
  const std::shared_ptr<ui::View>& noDataView();

  void setupUIWithIndex(int64_t index, const std::vector<std::string>& haveStatusTitles,
                        const std::vector<std::string>& notStatusTitles);
  // The building name, "无" when empty, on both headers.
  void setBatchBuildingLabelText(const std::optional<std::string>& text);
  // To the four-state header for type 1 or 2, else to the five-state one.
  void setStateLabelTextWithTextArray(const std::vector<std::string>& titles, int64_t type);
  void configUnitComponentState(bool state, int64_t type,
                                const std::optional<std::string>& unitText, std::size_t unitCount);
  // The unit switch of both headers goes back to closed.
  void resetUnitView();

  // A room tile's height: with a house number, the number (14) and the kind (12) measured 100
  // wide plus 10; without, the kind plus 15.
  static double itemHeight(const PLRXCkaBatchRoom& room);
  // A floor header's text from the floor's first room.
  static std::string floorTitle(const PLRXCkaBatchRoom& room);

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

  double waterfallFlowLayout(PLWaterFlowLayout& layout, const ui::IndexPath& indexPath,
                             double itemWidth) override;
  std::optional<int64_t> columnCountInSection(PLWaterFlowLayout&, int64_t) override { return 3; }
  std::optional<double> columnMarginInSection(PLWaterFlowLayout&, int64_t) override { return 15; }
  std::optional<double> rowMarginInSection(PLWaterFlowLayout&, int64_t) override { return 15; }
  std::optional<ui::EdgeInsets> edgeInsetsInSection(PLWaterFlowLayout&, int64_t) override {
    return ui::EdgeInsets{15, 15, 15, 15};
  }
  std::optional<double> heightForHeaderInSection(PLWaterFlowLayout&, int64_t) override {
    return 24.5;
  }
  std::optional<double> heightForFooterInSection(PLWaterFlowLayout&, int64_t) override { return 0; }

 private:
  const std::shared_ptr<PLRXCkaBatchRoom>* roomAt(const ui::IndexPath& indexPath) const;

  std::weak_ptr<PLRXBuildingContentViewDelegate> delegate_;
  std::shared_ptr<PLBuildingRoomStateCell> stateCell_;
  std::shared_ptr<PLBuildingRoomOtherStateCell> otherStateCell_;
  std::shared_ptr<PLWaterFlowLayout> layout_;
  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<ui::View> noDataView_;
  Floors dataSource_;
};
