#pragma once
// The place chooser of the rectification lists: one building, one of its units, one floor of that
// unit and any number of rooms on that floor, level after level beside a step column, with reset
// and confirm at the bottom. The opener hands over the batch's place lists and its last result;
// confirm (or an "全部" entry, which confirms at once) reports the choice and removes the chooser.
// No request of its own. Make one per opening. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "rectification/PLFloorModel.h"
#include "ui/widgets/PLFloorButoonView.h"
#include "ui/widgets/PLShadowButton.h"

class PLChooseRoomPopView : public ui::View,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
 public:
  using Floor = std::shared_ptr<PLFloorModel>;
  using Floors = std::vector<Floor>;
  using FilterBlock =
      std::function<void(Floor building, Floor unit, Floor floor, const Floors& rooms)>;

  // The batch's place lists as the opener keeps them: the building records ("全部" first) and the
  // server's unit, floor and room dictionaries (arrays; anything else is an empty list).
  struct ContentDictionary {
    Floors buildingList;
    os::Value unitList;
    os::Value floorList;
    os::Value roomList;
  };
  // The opener's last result; an empty one opens at the building level with nothing chosen.
  struct LastChoosedValue {
    Floor building;
    Floor unit;
    Floor floor;
    Floors room;
  };

  enum Level : uint64_t { Building = 0, Unit = 1, FloorLevel = 2, Room = 3 };
  static constexpr double kRowHeight = 48;
  static constexpr double kStepWidth = 93.5;
  static constexpr double kStepHeight = 384;
  static constexpr double kButtonHeight = 56;
  static constexpr long kResetTag = 10;
  static constexpr long kConfirmTag = 11;

  static std::shared_ptr<PLChooseRoomPopView> initWithContentDictionary(
      const ContentDictionary& content);

  // Puts the chooser on the key window's first view, its top at point.y + 1, down to the safe
  // bottom, and opens it at the deepest level the last result reaches.
  void showToPoint(ui::Point point, const LastChoosedValue& last, FilterBlock block);
  // Takes the chooser off the screen without a result.
  void remove();

  const Floors& buildingList() const { return buildingList_; }
  const Floors& unitList() const { return unitList_; }
  const Floors& floorList() const { return floorList_; }
  const Floors& roomList() const { return roomList_; }
  const Floors& unitArray() const { return unitArray_; }
  const Floors& floorArr() const { return floorArr_; }
  const Floors& roomArr() const { return roomArr_; }
  const Floor& selectBuildingModel() const { return selectBuildingModel_; }
  const Floor& selectUnitModel() const { return selectUnitModel_; }
  const Floor& selectFloorModel() const { return selectFloorModel_; }
  // Row of the choice per level "0" to "2" as decimal text; "-1" for none.
  const std::map<std::string, std::string>& lastSelectDic() const { return lastSelectDic_; }
  uint64_t type() const { return type_; }
  // Where an opener parks a y coordinate before showing; the chooser never reads it.
  double pointY() const { return pointY_; }
  void setPointY(double y) { pointY_ = y; }
  PLFloorButoonView* leftView() const { return leftView_.get(); }
  ui::View* middleLine() const { return middleLine_.get(); }
  ui::TableView* tableView() const { return tableView_.get(); }
  PLShadowButton* cancelBtn() const { return cancelBtn_.get(); }
  PLShadowButton* certainBtn() const { return certainBtn_.get(); }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void restore(const LastChoosedValue& last);
  void deriveUnitArray();
  void deriveFloorArr();
  void deriveRoomArr();
  // The floor is no longer chosen: its rooms lose their check marks and leave the room level.
  void dropRooms();
  int64_t storedIndex(Level level) const;
  void storeIndex(Level level, int64_t row);
  void setStepTitle(Level level, const std::string& title);
  void refreshCertainBtn();
  void chooseBuilding(int64_t row);
  void chooseUnit(int64_t row);
  void chooseFloor(int64_t row);
  void chooseRoom(const ui::IndexPath& indexPath);
  void resetAction();
  void confirmAction();

  Floors buildingList_, unitList_, floorList_, roomList_;
  Floors unitArray_, floorArr_, roomArr_;
  Floor selectBuildingModel_, selectUnitModel_, selectFloorModel_;
  std::map<std::string, std::string> lastSelectDic_;
  uint64_t type_ = Building;
  double pointY_ = 0;
  FilterBlock filterBlock_;
  std::shared_ptr<PLFloorButoonView> leftView_;
  std::shared_ptr<ui::View> middleLine_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> cancelBtn_;
  std::shared_ptr<PLShadowButton> certainBtn_;
};
