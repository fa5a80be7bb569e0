#pragma once
// "批量复验": the problems of one inspection batch that wait for their recheck, narrowed by place
// (building, unit, floor, rooms), construction units and parts, chosen one by one or all at once,
// and passed in one request after a confirmation. A success announces the finished recheck and
// goes back. Made from the storyboard "Main" under its class name with batchId, batchName and
// project_name set (segue "batchRecheckVC" of the rectification home). The scene's generate-list
// and view-list buttons stay hidden.
//
// Each list request gets a load generation: an answer to a superseded one (a filter change or
// the finished-recheck notification asked page 1 again) changes nothing but hides the indicator
// it showed, unless a newer request showed it since. Every filter change, chosen or cleared,
// empties the selection and ends select-all mode before page 1 loads. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLUserModel.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "rectification/PLChooseRoomPopView.h"
#include "rectification/PLCompanySelectionView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLProblemRepairSiftContentViewController.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLTipsLabelPopView.h"

class PLProblemBatchRecheckViewController : public PLRootBackViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate,
                                            public PLCompanySelectionDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;
  using Companies = std::vector<std::shared_ptr<PLCompanyModel>>;
  using SiftItems = PLProblemRepairSiftContentViewController::Items;

  static constexpr long kFloorTag = 10;
  static constexpr long kUnitTag = 11;
  static constexpr long kGenerateListTag = 10;
  static constexpr long kViewListTag = 11;
  static constexpr long kPassTag = 12;
  static constexpr long kSelectAllTag = 13;
  static constexpr std::int64_t kPageSize = 20;
  static constexpr double kFilterHeight = 40;
  static constexpr const char* kFinishedListNotification =
      "com.HaveFinishedRecheckListRecheck.notification.pelor";
  static constexpr const char* kRefreshNotification =
      "com.ProblemRepairNeedRefreshTaskListData.notification.pelor";

  PLProblemBatchRecheckViewController();
  ~PLProblemBatchRecheckViewController() override;

  // ---- set by the opener ----
  std::int64_t batchId = 0;
  std::optional<std::string> batchName;
  std::optional<std::string> project_name;

  ui::View* floorView() const { return floorView_.get(); }
  ui::Label* floorLabel() const { return floorLabel_.get(); }
  ui::View* unitView() const { return unitView_.get(); }
  ui::Label* unitLabel() const { return unitLabel_.get(); }
  ui::View* partsView() const { return partsView_.get(); }
  ui::Label* partsLabel() const { return partsLabel_.get(); }
  ui::ImageView* floorArrow() const { return floorArrow_.get(); }
  ui::ImageView* unitArrow() const { return unitArrow_.get(); }
  ui::ImageView* partsArrow() const { return partsArrow_.get(); }
  ui::TableView& tableView() const { return *tableView_; }
  ui::View& bottomView() const { return *bottomView_; }
  ui::Button& generateListBtn() const { return *generateListBtn_; }
  ui::Button& viewListBtn() const { return *viewListBtn_; }
  ui::Button& passBtn() const { return *passBtn_; }
  ui::Button& rightBtn() const { return *rightBtn_; }
  const Rows& dataArray() const { return dataArray_; }
  const Rows& selectProblemArray() const { return selectProblemArray_; }
  std::int64_t problemSum() const { return problemSum_; }
  bool isNeedAllSelect() const { return isNeedAllSelect_; }
  PLChooseRoomPopView* popView() const { return popView_.get(); }
  PLCompanySelectionView* popCompanyView() const { return popCompanyView_.get(); }
  PLProblemRepairSiftContentViewController* childViewController() const {
    return childViewController_.get();
  }
  PLTipsLabelPopView* confirmBox() const;
  ui::View* noDataView() const { return noDataView_.get(); }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel();
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // ---- the list ----
  void fetchDataWithAnimation(bool show);
  void loadMoreData();
  void refreshList();
  bool judgetAllSelectState() const;

  // ---- the filters ----
  void tapViewClick(long tag);
  bool tapViewClickSholdReturn(long tag);
  void hideFloorView();
  void hideCompanyView();
  void hidePartsView();
  void revolveArrowImageView(long tag);
  void chooseProductClick();
  void plCompanySelectionConfirmButtonClickedWithResult(const Companies& result) override;

  // ---- actions ----
  void btnClick(ui::Button& sender);
  void completeRecheckRequestWithProblemIds(const std::string& problemIds);
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // The batch's place lists, each kept from the first answer that carries it.
  struct FloorLists {
    bool hasBuildings = false, hasUnits = false, hasFloors = false, hasRooms = false;
    PLChooseRoomPopView::ContentDictionary content;
  };

  void setupUI();
  std::shared_ptr<ui::View> makeFilterTab(const std::string& title, long tag,
                                          std::shared_ptr<ui::Label>& label,
                                          std::shared_ptr<ui::ImageView>& arrow);
  void setTabText(ui::Label& label, const std::string& text, bool chosen);
  void showRows(const os::Value& result);
  void showFailure(const std::optional<std::string>& message);
  void keepFloorLists(const os::Value& result);
  void updateEmptyState();
  std::int64_t selectedCount() const;
  void updatePassTitle();
  // A filter changed: the selection and select-all end and page 1 of the new list loads.
  void reloadAfterFilter();
  void applyPlaceChoice(const PLChooseRoomPopView::Floor& building,
                        const PLChooseRoomPopView::Floor& unit,
                        const PLChooseRoomPopView::Floor& floor,
                        const PLChooseRoomPopView::Floors& rooms);
  void askRecheck(const std::vector<std::string>& ids);

  std::shared_ptr<ui::View> floorView_, unitView_, partsView_;
  std::shared_ptr<ui::Label> floorLabel_, unitLabel_, partsLabel_;
  std::shared_ptr<ui::ImageView> floorArrow_, unitArrow_, partsArrow_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> generateListBtn_, viewListBtn_, passBtn_, rightBtn_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  Rows dataArray_;
  Rows selectProblemArray_;
  std::int64_t problemSum_ = 0;
  bool isNeedAllSelect_ = false;
  Companies builderList_;
  Companies popCompanyArray_;
  FloorLists floorMDic_;
  PLChooseRoomPopView::LastChoosedValue lastFloorMDic_;
  SiftItems selectPosProductArray_, allPosProductArray_;
  std::array<int, 2> clickStateArray_ = {0, 0};
  std::shared_ptr<PLChooseRoomPopView> popView_;
  std::shared_ptr<PLCompanySelectionView> popCompanyView_;
  std::shared_ptr<PLProblemRepairSiftContentViewController> childViewController_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::shared_ptr<ui::PopupPresenter> popup_;
  std::shared_ptr<PLTipsLabelPopView> confirmBox_;
  std::uint64_t loadGeneration_ = 0;
  std::uint64_t indicatorGeneration_ = 0;
};
