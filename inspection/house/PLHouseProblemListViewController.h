#pragma once
// The problems of one room of the current batch, newest first, with a legend counting them by
// state, a filter panel by state, position and part, and a bar voiding several problems waiting
// for dispatch at once. The same class is the batch-void list (isBatchInvalid), pushed by the
// normal list with the voidable problems only: its rows carry a mark and its bar voids the
// marked ones. Reads and writes only through the local-database controls; sends no request.
// Made from the storyboard "Main" with the identifier "HouseProblemListID". Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseProblemsFiltersCoverView.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLHouseProblemListViewController : public PLRootBackViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  using Problems = std::vector<std::shared_ptr<PLProblemlogModel>>;
  using Positions = std::vector<std::shared_ptr<PLPositionModel>>;
  using PosProductions = std::vector<std::shared_ptr<PLPosProductionModel>>;
  static constexpr double kPanOpenTranslation = -150;

  // ---- set by the opener ----
  Problems originalArray;
  std::int64_t positionId = 0;
  std::shared_ptr<PLRealRoomModel> realRoom;
  std::shared_ptr<PLQueryInfoControl> knowledgeControl;
  bool isBatchInvalid = false;

  // ---- state ----
  // The rows shown, always by `accepted_time` descending.
  const Problems& dataArray() const { return dataArray_; }
  void setDataArray(Problems rows);
  // State code to the count as decimal text.
  const std::map<std::string, std::string>& statusInfo() const { return statusInfo_; }
  const Problems& canInvalidArray() const { return canInvalidArray_; }
  // Batch marks, "0" or "1", one per row.
  std::vector<std::string>& stateArray();
  Positions& positonArray();
  const std::shared_ptr<PLHouseProblemsFiltersCoverView>& coverFiltersView();
  bool hasCoverFiltersView() const { return coverFiltersView_ != nullptr; }

  // ---- views ----
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  ui::View& stateView() const { return *stateView_; }
  double stateViewHeight() const { return stateViewHeight_; }
  ui::Label& sendOrderLabel() const { return *legendLabels_[0]; }
  ui::Label& repairLabel() const { return *legendLabels_[1]; }
  ui::Label& haveRepairLabel() const { return *legendLabels_[2]; }
  ui::Label& passLabel() const { return *legendLabels_[3]; }
  ui::Label& haveInvalidLabel() const { return *legendLabels_[4]; }
  ui::Label& closeLabel() const { return *legendLabels_[5]; }
  ui::View& invalidView() const { return *invalidView_; }
  ui::ImageView& invalidImgView() const { return *invalidImgView_; }
  ui::Label& invalidLabel() const { return *invalidLabel_; }
  const std::shared_ptr<ui::Button>& rightBtn() const { return rightBtn_; }
  const std::shared_ptr<ui::ScreenEdgePanGestureRecognizer>& edgePan() const { return edgePan_; }
  const std::shared_ptr<ui::PopupPresenter>& confirmPresenter() const { return confirmPresenter_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void updateFlagStatusCounts();
  Problems filterSelectPositionProblems() const;
  void siftProblemPosionModels();

  // ---- reactions ----
  // The room's problems changed elsewhere; originalArray holds them anew.
  void refreshDataWithProblemStatusChange();
  void siftProblemlistsBySiftStates(const std::vector<std::string>& states,
                                    const std::shared_ptr<PLPositionModel>& position,
                                    const PosProductions& posProductions);
  void showFiltersCoverView();
  void mainPanAction(ui::PanGestureRecognizer& pan);
  void batchInvalidClick();
  void allSelecteClick();
  bool judgetAllSelectState();
  void checkHouseProblemRequestWithProblemArray(const Problems& problems);
  void batchInvalid(const Problems& problems);
  // The notice for a void the server partly refused (type 0: some may be voided).
  void invalidProblemPopViewWithType(std::int64_t type, std::int64_t notInvalidNumber,
                                     const Problems& canInvalidArray);

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void buildLegend();
  void buildBottomBar();
  void recount();
  // The bar's enabled or disabled look, with its text.
  void setBarEnabled(bool enabled, const std::string& text);
  // The to-dispatch rows: with some the bar is offered, with none it is greyed.
  void deriveVoidableRows();
  std::size_t markedCount() const;
  void showBatchConfirm(std::size_t count);
  void openProblem(const std::shared_ptr<PLProblemlogModel>& problem);

  Problems dataArray_;
  std::map<std::string, std::string> statusInfo_;
  Problems canInvalidArray_;
  std::vector<std::string> stateArray_;
  bool stateArrayMade_ = false;
  Positions positonArray_;
  bool positonArrayMade_ = false;
  std::shared_ptr<PLHouseProblemsFiltersCoverView> coverFiltersView_;
  os::ObserverBag observers_;
  bool observing_ = false;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> stateView_;
  double stateViewHeight_ = 0;
  std::vector<std::shared_ptr<ui::Label>> legendLabels_;
  std::vector<std::shared_ptr<ui::ImageView>> legendIcons_;
  std::shared_ptr<ui::ImageView> closeImgView_;
  double stateImgLeading_ = 12;
  std::shared_ptr<ui::View> invalidView_;
  std::shared_ptr<ui::ImageView> invalidImgView_;
  std::shared_ptr<ui::Label> invalidLabel_;
  std::shared_ptr<ui::Button> rightBtn_;
  std::shared_ptr<ui::ScreenEdgePanGestureRecognizer> edgePan_;
  std::shared_ptr<ui::PopupPresenter> confirmPresenter_;
};
