#pragma once
// The detail of one room of an offline house-inspection batch: the customer and the room, and a
// grid of the room's positions, each with its icon and the number of problems recorded there.
// From it the user opens the room's problem list (all positions or one) and records a new
// problem, in general or at a position. Its bottom bar holds the room's reception, delivery or
// acceptance actions by the kind of batch. It reads the batch database only through the controls
// it is given. Made from the storyboard "Main" with the identifier "HouseDetailID". Main thread
// only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inspection/house/PLDeliveryHouseViewController.h"
#include "inspection/house/PLHouseProblemListViewController.h"
#include "inspection/house/PLReceptionHouseViewController.h"
#include "platform/os/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLDeliveryinfoControl.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoControl.h"
#include "ui/base/PLRootBackViewController.h"

// What a new problem starts from: the point on the floor plan ("c", none for (-1, -1)) and the
// position id ("p").
struct PLHouseProblemHandOver : os::Object {
  std::optional<std::pair<double, double>> c;
  std::string p;
};

class PLHouseDetailViewController : public PLRootBackViewController,
                                    public ui::CollectionViewDataSource,
                                    public ui::CollectionViewDelegate,
                                    public PLReceptionHouseDelegate,
                                    public PLDeliveryHouseDelegate {
 public:
  // Space name and icon, in table order, per product type.
  using SpaceIcons = std::vector<std::pair<std::string, std::string>>;
  static const std::map<std::string, SpaceIcons>& houseData();
  // The icon of the first space of the product type's list (else "住宅") whose name contains the
  // position name; nullopt when none does.
  static std::optional<std::string> iconForPosition(const std::optional<std::string>& productType,
                                                    const std::optional<std::string>& name);
  static constexpr const char* kGuideKey = "app_houseDetail_operationGuide";
  static constexpr long kRecordTag = 100;
  static constexpr long kNotReceiveTag = 101;
  static constexpr long kReceiveTag = 102;
  ~PLHouseDetailViewController() override;

  // ---- set by the opener ----
  std::shared_ptr<PLRealRoomModel> realRoomModel;
  std::shared_ptr<PLQueryInfoControl> knowledgeControl;
  std::shared_ptr<PLProblemLogsControl> problemLogsControl;
  std::optional<std::string> houseImageUrl;

  // ---- state ----
  const std::shared_ptr<PLBaseInfoModel>& houseModel() const { return houseModel_; }
  const PLQueryInfoControl::Positions& positionDataSource() const { return positionDataSource_; }
  const std::map<std::string, std::string>& positionInfo() const { return positionInfo_; }
  std::int64_t clickPositionId() const { return clickPositionId_; }
  bool withPostion() const { return withPostion_; }
  const std::shared_ptr<PLHouseProblemListViewController>& problemListVC() const {
    return problemListVC_;
  }
  ui::Label& personNameLabel() const { return *personNameLabel_; }
  ui::Label& personNameLb() const { return *personNameLb_; }
  ui::Label& roomLabel() const { return *roomLabel_; }
  ui::View& bottomView() const { return *bottomView_; }
  const std::shared_ptr<ui::CollectionView>& positionCollectionView() const {
    return positionCollectionView_;
  }
  const std::shared_ptr<ui::Button>& missionListButton() const { return missionListButton_; }
  const std::shared_ptr<ui::Button>& addProblemButton() const { return addProblemButton_; }
  const std::shared_ptr<ui::PopupPresenter>& guidePresenter() const { return guidePresenter_; }
  const std::shared_ptr<ui::Button>& lookRecordBtn() const { return lookRecordBtn_; }
  const std::shared_ptr<ui::Button>& notReceiveBtn() const { return notReceiveBtn_; }
  const std::shared_ptr<ui::Button>& receiveBtn() const { return receiveBtn_; }
  const std::shared_ptr<ui::PopupPresenter>& roomNumberPresenter() const {
    return roomNumberPresenter_;
  }
  // Delivery batches only; its rows after configureDeliveryinfo.
  const std::shared_ptr<PLDeliveryinfoControl>& deliveryinfoControl() const {
    return deliveryinfoControl_;
  }
  // Site-opening batches only.
  const std::shared_ptr<PLReceptioninfoControl>& receptionInfoControl() const {
    return receptionInfoControl_;
  }
  // The room's first delivery or reception row; nil when there is none.
  const std::shared_ptr<PLDeliveryModel>& deliveryRow() const { return deliveryRow_; }
  const std::shared_ptr<PLReceptioninfoModel>& receptionRow() const { return receptionRow_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void configureProblemlogs();
  void configureRoomKnowledge();
  void configCommonPositionsData();
  void updateFlagPositionCounts();
  void showGuideView();
  void configureDeliveryinfo();
  void configureReceptioninfo();

  // ---- reactions ----
  void lookPositionsInfo(const ui::Button& button);
  void gotoMissionList();
  void addNormalProblem();
  void addPositionProblemClick(const ui::Button& button);
  void addANewProblemWithCoordinate(std::pair<double, double> point, std::int64_t position);
  void pushToProblemDescribeViewControllerWithInfo(
      const std::shared_ptr<PLHouseProblemHandOver>& info);
  // Another screen changed the room's problems.
  void haveChangeProblemStatus();
  void haveAddHouseProblem();
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;
  void btnClick(const ui::Button& button);
  // Kind 1 starts a reception, 2 a delivery.
  void houseDetailRecordOnlineDeliveryAlert(int kind);
  void changeHouseDeliveryStatusNetwork();
  void houseDetailRecordOnlineReceptionNetwork();
  void haveReceptionHouse() override;
  void haveDeliveryHouse() override;
  void updateDeliveryVisitTime();

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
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

 private:
  void setupUI();
  void setupBar();
  // The bar at load, by batch kind, operate type and room state.
  void configureBar();
  // Simulated acceptance: the bar follows the room's "YZ10".
  void followAcceptanceState();
  void setBarShown(bool shown);
  void layoutBarButtons();
  void passRoom();
  // Hands the new-problem screen what both ways of opening it give.
  void prepareNewProblem(ui::ViewController& destination,
                         const std::shared_ptr<PLHouseProblemHandOver>& info);

  std::shared_ptr<PLBaseInfoModel> houseModel_;
  PLQueryInfoControl::Positions positionDataSource_;
  std::map<std::string, std::string> positionInfo_;
  std::int64_t clickPositionId_ = 0;
  bool withPostion_ = false;
  bool haveShow_ = false;
  std::shared_ptr<PLHouseProblemListViewController> problemListVC_;

  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Label> personNameLb_;
  std::shared_ptr<ui::Label> personNameLabel_;
  std::shared_ptr<ui::Label> roomLabel_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::CollectionView> positionCollectionView_;
  std::shared_ptr<ui::Button> missionListButton_;
  std::shared_ptr<ui::Button> addProblemButton_;
  std::shared_ptr<ui::PopupPresenter> guidePresenter_;
  std::shared_ptr<ui::Button> lookRecordBtn_;
  std::shared_ptr<ui::Button> notReceiveBtn_;
  std::shared_ptr<ui::Button> receiveBtn_;
  ui::ConstraintPtr gridBottom_;
  std::shared_ptr<ui::PopupPresenter> roomNumberPresenter_;
  std::shared_ptr<PLDeliveryinfoControl> deliveryinfoControl_;
  std::shared_ptr<PLReceptioninfoControl> receptionInfoControl_;
  std::shared_ptr<PLDeliveryModel> deliveryRow_;
  std::shared_ptr<PLReceptioninfoModel> receptionRow_;
};
