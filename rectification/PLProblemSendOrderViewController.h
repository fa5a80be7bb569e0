#pragma once
// The problem list of one inspection batch in online rectification: a filter bar of up to three
// filters (rooms, parts, and assignment status or builder companies), the paged problems, and in
// selectable mode a bottom bar with select-all, share, dispatch and the batch button. Read-only
// mode shows the list alone. Rows open the detail that fits the list's status. First-use guide
// masks by role. Made from the storyboard "HouseOnline" with the identifier "OnlineSendOrder";
// setting batchId loads the list.
//
// Each list request (first page or next) gets a load generation; an answer to a superseded one
// changes nothing but hides the indicator it showed, unless a newer request showed it since. The
// filter choices live in the request model, which a reset rebuilds. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLUserModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "rectification/PLChooseRoomPopView.h"
#include "rectification/PLCompanySelectionView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLProblemRepairSiftContentViewController.h"
#include "rectification/PLProblemSendOrderHeaderCell.h"
#include "rectification/PLSynthesizeMenuPopView.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLProblemSendOrderViewControllerDelegate {
 public:
  virtual ~PLProblemSendOrderViewControllerDelegate() = default;
  // The list's status and its total, after each page.
  virtual void updateTitleNumText(const std::optional<std::string>& status,
                                  std::int64_t problemSum) = 0;
};

class PLProblemSendOrderViewController : public PLRootBackViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public PLCompanySelectionDelegate {
 public:
  using Row = std::shared_ptr<PLFetchCommonModel>;
  using Rows = std::vector<Row>;
  using Companies = std::vector<std::shared_ptr<PLCompanyModel>>;
  using SiftItems = std::vector<std::shared_ptr<PLOnilineSiftCommonModel>>;

  static constexpr std::int64_t kPageSize = 100;
  static constexpr double kHeaderHeight = 40;
  static constexpr double kBottomHeight = 56;
  static constexpr long kSelectAllTag = 10;
  static constexpr long kShareTag = 11;
  static constexpr long kBatchTag = 12;
  static constexpr const char* kBuilderGuideKey = "app_problem_builder_guide";
  static constexpr const char* kWorkerGuideKey = "app_problem_worker_guide";
  static constexpr const char* kEngineerGuideKey = "app_problem_engineer_guide";
  // Posted after a batch rectification, recheck or dispatch succeeded.
  static constexpr const char* kNeedRefreshNotification =
      "com.ProblemRepairNeedRefreshTaskListData.notification.pelor";
  // The segue to the preview of the selection.
  static constexpr const char* kOverlookSegue = "sendOrderListOverlookVC";
  using Workers = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;

  PLProblemSendOrderViewController();
  ~PLProblemSendOrderViewController() override;

  // ---- set by the creator ----
  std::optional<std::string> status;  // "1" to rectify, "2" to recheck, "3" passed; unset alone
  std::uint64_t vcType = 0;           // 0 selectable, anything else read-only
  std::optional<std::string> batchName;
  std::weak_ptr<PLProblemSendOrderViewControllerDelegate> delegate;
  std::int64_t batchId() const { return batchId_; }
  // Stores it into the request model and loads the first page with the indicator and a reset.
  void setBatchId(std::int64_t batchId);
  bool selectVC() const { return selectVC_; }
  // This tab became the visible one: the guide check follows a second later.
  void setSelectVC(bool selectVC);
  bool otherVC() const { return otherVC_; }
  // Another tab became the visible one: the filter pop-ups close.
  void setOtherVC(bool otherVC);

  // ---- state ----
  const Rows& dataArray() const { return dataArray_; }
  const Rows& selectProblemArray() const { return selectProblemArray_; }
  bool isNeedAllSelect() const { return isNeedAllSelect_; }
  std::int64_t problemSum() const { return problemSum_; }
  std::int64_t guideNum() const { return guideNum_; }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel();
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<ui::View>& noDataView();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  // ---- the scene ----
  ui::View& headerView() const { return *headerView_; }
  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& selectAll() const { return *selectAll_; }
  ui::Label& selectNumLb() const { return *selectNumLb_; }
  ui::Button& bottomButton() const { return *bottomButton_; }
  ui::Button& dispatchBtn() const { return *dispatchBtn_; }
  ui::Button& rectificationBtn() const { return *rectificationBtn_; }
  PLProblemSendOrderHeaderCell* posView() const { return posView_.get(); }
  PLProblemSendOrderHeaderCell* partsView() const { return partsView_.get(); }
  PLProblemSendOrderHeaderCell* dispatchView() const { return dispatchView_.get(); }
  // The open pop-ups; null when closed.
  PLChooseRoomPopView* popView() const { return popView_.get(); }
  PLProblemRepairSiftContentViewController* childViewController() const {
    return childViewController_.get();
  }
  PLSynthesizeMenuPopView* synthesizePopView() const { return synthesizePopView_.get(); }
  PLCompanySelectionView* popCompanyView() const { return popCompanyView_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- list loading ----
  void fetchDataWithAnimation(bool show, bool againLoad);
  void fetchData();
  void loadMoreData();
  void setupGuideView();
  bool judgetAllSelectState() const;
  double heightWithModel(const PLFetchCommonModel& model) const;

  // ---- reactions ----
  void btnClick(ui::Button& sender);
  void cellBtnClicked(std::int64_t section);

  // ---- batch actions ----
  const Workers& sendDataArray() const { return sendDataArray_; }
  void dispatchClick(ui::Button& sender);
  void dispatch();
  void batchRepairRequest();
  // Building objects of the recheck-engineer answer.
  void popeChooseRecheckEngineerViewWithRecheckEngineerArray(const os::Value& buildings);
  // Chosen engineers, one per building, each with its building's "buildingId".
  void batchCompleteRepaireRequestWithRecheckEngineerArray(const os::Value& engineers);
  void completeRecheckRequestWithProblemIds(const std::string& problemIds);
  // A tap on the selected count previews the selection.
  void showOverlook();
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- the filter bar ----
  void choosePartsClick();
  void chooseParts();
  void chooseProductClick();
  void chooseDispatchClick();
  void chooseDispatch();
  void plCompanySelectionConfirmButtonClickedWithResult(const Companies& result) override;
  void revolveArrowImgView();
  void revolveArrowImgPartsView();
  void dispatchArrowImgPartsView();
  void didTapShadowView();
  void restoreFiliter();

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // The building tree of the batch as the room chooser takes it; each list is kept once loaded.
  struct FloorTree {
    bool hasBuildings = false, hasUnits = false, hasFloors = false, hasRooms = false;
    PLChooseRoomPopView::ContentDictionary content;
    bool empty() const { return !hasBuildings && !hasUnits && !hasFloors && !hasRooms; }
  };

  void buildHeader();
  void buildBottomBar();
  void applyRoleLayout();
  std::shared_ptr<PLProblemSendOrderHeaderCell> makeFilter(
      const std::string& title, void (PLProblemSendOrderViewController::*action)());
  void setFilterTitle(PLProblemSendOrderHeaderCell* filter, const std::string& title, bool chosen);
  void resetFilterTitles();
  void turnArrow(PLProblemSendOrderHeaderCell* filter, bool& turned);
  void restArrow(PLProblemSendOrderHeaderCell* filter, bool& turned);
  // The common first steps of a filter tap: the other two close and their arrows rest.
  void closeOtherFilters(int keep);
  void removeRoomChooser();
  void removeMenu();
  void removeCompanyChooser();
  void removePartsList();
  // Every choice empties the selection and the rows and loads page 1 with the indicator.
  void reloadAfterFilter();
  void applyRoomChoice(const PLChooseRoomPopView::Floor& building,
                       const PLChooseRoomPopView::Floor& unit,
                       const PLChooseRoomPopView::Floor& floor,
                       const PLChooseRoomPopView::Floors& rooms);
  void storeFloorTree(const os::Value& result);

  void requestPage(bool show);
  void updateSelectedCount();
  void showRows(const os::Value& result, std::int64_t pageNo);
  void showFailure(const std::optional<std::string>& message);
  void updateEmptyState();
  void openProblem(const PLFetchCommonModel& row);
  void showGuide(const char* key, const std::vector<std::string>& texts, bool builder);

  // The selection as the batch actions send it.
  std::string selectedIds() const;
  std::optional<std::string> exceptIds() const;
  std::int64_t selectedCount() const;
  // The list's filter in the form the select-all actions send it.
  std::shared_ptr<PLOnlineCommonRequestModel> filterBody();
  // The text refusing the selection: an assigned or a transfer-pending row.
  std::optional<std::string> refusedSelection() const;
  void share();
  void batchRepair();
  void batchRecheck();
  void presentPopup(const std::shared_ptr<ui::View>& content);
  // A batch action succeeded: the selection and the rows go, and page 1 loads unfiltered.
  void reloadAfterBatchAction();

  std::int64_t batchId_ = 0;
  bool selectVC_ = false;
  bool otherVC_ = false;
  Rows dataArray_;
  Rows selectProblemArray_;
  bool isNeedAllSelect_ = false;
  std::int64_t problemSum_ = 0;
  std::int64_t guideNum_ = 0;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  Workers sendDataArray_;
  // The recheck-engineer answer the open batch-rectify pop-up shows.
  os::Value recheckBuildings_;
  std::uint64_t loadGeneration_ = 0;
  // The newest request that showed the indicator.
  std::uint64_t indicatorGeneration_ = 0;

  // ---- filter state ----
  FloorTree floorMDic_;
  PLChooseRoomPopView::LastChoosedValue lastFloorMDic_;
  SiftItems selectPosProductArray_;
  SiftItems allPosProductArray_;
  std::optional<Companies> builderList_;
  Companies popCompanyArray_;
  bool roomTurned_ = false, partsTurned_ = false, dispatchTurned_ = false;

  std::shared_ptr<ui::View> headerView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<ui::Button> selectAll_;
  std::shared_ptr<ui::Label> selectNumLb_;
  std::shared_ptr<ui::Button> bottomButton_;
  std::shared_ptr<ui::Button> dispatchBtn_;
  std::shared_ptr<ui::Button> rectificationBtn_;
  std::shared_ptr<PLProblemSendOrderHeaderCell> posView_;
  std::shared_ptr<PLProblemSendOrderHeaderCell> partsView_;
  std::shared_ptr<PLProblemSendOrderHeaderCell> dispatchView_;
  std::shared_ptr<PLChooseRoomPopView> popView_;
  std::shared_ptr<PLProblemRepairSiftContentViewController> childViewController_;
  std::shared_ptr<PLSynthesizeMenuPopView> synthesizePopView_;
  std::shared_ptr<PLCompanySelectionView> popCompanyView_;
  PLBusyGuard busy_;  // from 指派 or a chooser of parts or builders until its list has come
};
