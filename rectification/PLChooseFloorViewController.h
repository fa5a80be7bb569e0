#pragma once
// The floor chooser page of the problem filter: over the batch's building tree it shows the
// building, unit, floor and room chooser below its navigation bar and hands the choice back as a
// floor choice, then pops. The back button leaves without a choice; the chooser goes whenever
// the page disappears. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rectification/PLChooseRoomPopView.h"
#include "ui/base/PLRootBackViewController.h"

// The batch's building tree as the filter screen fetched it: each list is stored at most once.
struct PLFloorTree {
  PLChooseRoomPopView::ContentDictionary content;
  bool hasBuildings = false, hasUnits = false, hasFloors = false, hasRooms = false;
};

// What the floor chooser hands back; every member is unset (or empty) when its value is missing.
struct PLFloorChoice {
  PLChooseRoomPopView::Floor building;
  PLChooseRoomPopView::Floor unit;
  PLChooseRoomPopView::Floor floor;
  PLChooseRoomPopView::Floors room;
  std::vector<std::string> roomNums;    // of "room", in its order
  std::optional<std::string> roomName;  // the display text; only with a building
  std::optional<std::int64_t> buildingId;
  std::optional<std::string> unitName;  // only a unit text that is a whole number
  std::optional<std::string> floorNo;   // only a floor text that is a whole number

  // The choice of the chooser's confirm: any item may be null, rooms may be empty.
  static PLFloorChoice make(PLChooseRoomPopView::Floor building, PLChooseRoomPopView::Floor unit,
                            PLChooseRoomPopView::Floor floor,
                            const PLChooseRoomPopView::Floors& rooms);
};

class PLChooseFloorViewController : public PLRootBackViewController {
 public:
  using ResultBlock = std::function<void(const PLFloorChoice& choice)>;

  PLChooseFloorViewController(std::optional<PLFloorChoice> lastFloorMDic,
                              std::shared_ptr<const PLFloorTree> floorMDic, ResultBlock result);
  static std::shared_ptr<PLChooseFloorViewController> initWithLastSiftConditionsChooseFloor(
      std::optional<PLFloorChoice> lastFloorMDic, std::shared_ptr<const PLFloorTree> floorMDic,
      ResultBlock result);

  PLChooseRoomPopView* popView() const { return popView_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void choose(PLChooseRoomPopView::Floor building, PLChooseRoomPopView::Floor unit,
              PLChooseRoomPopView::Floor floor, const PLChooseRoomPopView::Floors& rooms);

  std::optional<PLFloorChoice> lastFloorMDic_;
  std::shared_ptr<const PLFloorTree> floorMDic_;
  ResultBlock resultBlock_;
  std::shared_ptr<PLChooseRoomPopView> popView_;
};
