#pragma once
// The problem filter of the rectification home ("整改问题筛选"): a building row (building, unit,
// floor and rooms on the floor chooser page), a parts row and a builders row (the filter option
// list in its parts and builders kinds; the builders row is hidden for builders and repair
// workers), reset and confirm. It starts from the previous result and hands the home a new one on
// confirm. The batch's building tree is asked once per screen. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "rectification/PLChooseFloorViewController.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLRootBackViewController.h"

// The filter result; an empty list stands for an absent one.
struct PLProblemSiftResult {
  using Items = std::vector<std::shared_ptr<PLOnilineSiftCommonModel>>;
  std::optional<PLFloorChoice> buildingArray;
  Items productionArray;
  Items coorperaterArray;
  Items productionAllArray;
  Items coorperaterAllArray;
};

class PLHouseProblemRepairSiftViewController : public PLRootBackViewController {
 public:
  using Items = PLProblemSiftResult::Items;
  using ResultBlock = std::function<void(const PLProblemSiftResult& result)>;
  static constexpr double kRowHeight = 56;
  static constexpr double kButtonHeight = 56;

  PLHouseProblemRepairSiftViewController(std::optional<PLProblemSiftResult> lastSiftDic,
                                         ResultBlock result);
  static std::shared_ptr<PLHouseProblemRepairSiftViewController> initWithLastSiftConditions(
      std::optional<PLProblemSiftResult> lastSiftDic, ResultBlock result);

  // ---- set by the opener ----
  std::int64_t batchId = 0;
  std::optional<std::string> project_name;  // held, not shown

  // ---- state ----
  const Items& selectPosProductArray() const { return selectPosProductArray_; }
  void setSelectPosProductArray(Items items);
  const Items& selectCoorperaterArray() const { return selectCoorperaterArray_; }
  void setSelectCoorperaterArray(Items items);
  const Items& allPosProductArray() const { return allPosProductArray_; }
  const Items& allCoorperaterArray() const { return allCoorperaterArray_; }
  const std::optional<PLFloorChoice>& lastSiftDicFloor() const { return lastSiftDicFloor_; }
  std::shared_ptr<const PLFloorTree> floorMDic() const { return floorMDic_; }

  // ---- the scene ----
  ui::Label& buildingLabel() const { return *buildingLabel_; }
  ui::Label& posProductLabel() const { return *posProductLabel_; }
  ui::Label& cooperaterLabel() const { return *cooperaterLabel_; }
  ui::Label& cooperaterTitleLb() const { return *cooperaterTitleLb_; }
  ui::ImageView& cooperaterImgView() const { return *cooperaterImgView_; }
  ui::Button& buildingBtn() const { return *buildingBtn_; }
  ui::Button& posProductBtn() const { return *posProductBtn_; }
  ui::Button& cooperaterBtn() const { return *cooperaterBtn_; }
  ui::View& cooperaterLine() const { return *cooperaterLine_; }
  ui::Button& resetButton() const { return *resetButton_; }
  ui::Button& certainButton() const { return *certainButton_; }

  void viewDidLoad() override;

  // ---- reactions ----
  void buildingClick();
  void posProductionClick();
  void cooperaterClick();
  void resetClick();
  void certainClick();
  // 1 building row, 2 parts row, 3 builders row.
  void configFilterLabelTextWithType(int type);
  void loadData();
  // Adds the lists of a building-tree answer that the tree does not hold yet, each led by its
  // "全部" entry (rooms excepted).
  static void storeFloorTree(PLFloorTree& tree, const os::Value& result);

 private:
  struct Row {
    std::shared_ptr<ui::Label> title, value;
    std::shared_ptr<ui::ImageView> arrow;
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::View> line;
  };
  Row makeRow(ui::View& root, const std::shared_ptr<ui::View>& above, const std::string& title);
  void openOptionList(std::uint64_t siftType);

  std::optional<PLProblemSiftResult> lastSiftDic_;
  ResultBlock resultBlock_;
  Items selectPosProductArray_;
  Items selectCoorperaterArray_;
  Items allPosProductArray_;
  Items allCoorperaterArray_;
  std::optional<PLFloorChoice> lastSiftDicFloor_;
  std::shared_ptr<PLFloorTree> floorMDic_ = std::make_shared<PLFloorTree>();
  std::shared_ptr<PLOnlineHandle> handle_;

  std::shared_ptr<ui::Label> buildingLabel_, posProductLabel_, cooperaterLabel_, cooperaterTitleLb_;
  std::shared_ptr<ui::ImageView> cooperaterImgView_;
  std::shared_ptr<ui::Button> buildingBtn_, posProductBtn_, cooperaterBtn_;
  std::shared_ptr<ui::View> cooperaterLine_;
  std::shared_ptr<ui::Button> resetButton_, certainButton_;
};
