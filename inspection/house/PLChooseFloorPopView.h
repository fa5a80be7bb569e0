#pragma once
// A pop-up that narrows a place down in three steps: one building, one unit of it, then any
// number of floors of that unit, beside a step column, with reset and confirm at the foot. It can
// open on an earlier choice. Confirm hands the choice to the opener's block and removes the
// pop-up. The floor records are the opener's: their isSelect flags stay as the pop-up leaves
// them. Make one per opening. Main thread only.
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

class PLChooseFloorPopView : public ui::View,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  using Floor = std::shared_ptr<PLFloorModel>;
  using Floors = std::vector<Floor>;
  using FilterBlock = std::function<void(Floor building, Floor unit, const Floors& floors)>;

  // The buildings as records; units and floors as the server's dictionaries (an array; anything
  // else is an empty list).
  struct ContentDictionary {
    Floors buildingList;
    os::Value unitList;
    os::Value floorList;
  };
  // The opener's last choice; an empty one opens at the building step.
  struct LastChoosedValue {
    Floor building;
    Floor unit;
    Floors floor;
    bool empty() const { return !building && !unit && floor.empty(); }
  };

  enum Step : uint64_t { BuildingStep = 0, UnitStep = 1, FloorStep = 2 };
  static constexpr double kRowHeight = 48;
  static constexpr double kStepWidth = 93.5;
  static constexpr double kStepHeight = 288;
  static constexpr double kButtonHeight = 56;
  static constexpr long kResetTag = 10;
  static constexpr long kConfirmTag = 11;

  static std::shared_ptr<PLChooseFloorPopView> initWithContentDictionary(
      const ContentDictionary& content);

  // Puts the pop-up on the key window's first view, its top at point.y + 1, down to the safe
  // bottom; an earlier choice opens it at the floor step.
  void showToPoint(ui::Point point, const LastChoosedValue& last, FilterBlock block);
  void remove();
  // The chosen floors of the chosen unit, in list order.
  Floors drawHaveSelectedFloorsData() const;

  const Floors& buildingList() const { return buildingList_; }
  const Floors& unitList() const { return unitList_; }
  const Floors& floorList() const { return floorList_; }
  const Floors& unitArray() const { return unitArray_; }
  const Floors& floorArr() const { return floorArr_; }
  const Floor& selectBuildingModel() const { return selectBuildingModel_; }
  const Floor& selectUnitModel() const { return selectUnitModel_; }
  // Row of the choice per step "0" and "1" as decimal text; "-1" for none.
  const std::map<std::string, std::string>& lastSelectDic() const { return lastSelectDic_; }
  uint64_t type() const { return type_; }
  bool haveResetData() const { return haveResetData_; }
  PLFloorButoonView* leftView() const { return leftView_.get(); }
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
  int64_t storedIndex(Step step) const;
  void storeIndex(Step step, int64_t row);
  void setStepTitle(Step step, const std::string& title);
  void judgeCertainButtonState();
  void chooseBuilding(int64_t row);
  void chooseUnit(int64_t row);
  void chooseFloor(const ui::IndexPath& indexPath);
  void nextStep();
  void resetAction();
  void confirmAction();

  Floors buildingList_, unitList_, floorList_;
  Floors unitArray_, floorArr_;
  Floor selectBuildingModel_, selectUnitModel_;
  std::map<std::string, std::string> lastSelectDic_;
  uint64_t type_ = BuildingStep;
  bool haveResetData_ = false;
  FilterBlock filterBlock_;
  std::shared_ptr<PLFloorButoonView> leftView_;
  std::shared_ptr<ui::View> middleLine_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> cancelBtn_;
  std::shared_ptr<PLShadowButton> certainBtn_;
};
