#pragma once
// The item entry of one sub-classification of a quote: its work items, materials and measure
// costs as three sections of one list, edited on copies, with a total per section and a grand
// total, all exact decimals shown to the fen. Items come from the choosers (agreement items,
// items outside the agreement, materials, measure costs by type); rows edit quantities and
// delete. "保存" needs a work item and a total on every work and measure line; it hands the
// three lists and the grand total to subModel, pops and posts
// "com.missionApprovalChanged.notification.pelor". Leaving otherwise asks first; the back swipe
// is off. Loading marks the signed-in user for labour-only pricing when the project has no
// measure-cost classification or its agreement list prices a line below one yuan. The opener
// sets model, subModel and projectId, then pushes it. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/PLDecimal.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "quotes/PLAddMaterialViewController.h"
#include "quotes/PLAdditionalAgreementsViewController.h"
#include "quotes/PLApprovalEnterTableViewCell.h"
#include "quotes/PLEngineeringModel.h"
#include "quotes/PLMaterialTableViewCell.h"
#include "quotes/PLMeasureTableViewCell.h"
#include "quotes/PLMultilevelTableViewController.h"
#include "quotes/PLProjectClassifyModel.h"
#include "quotes/PLSubEngineeringModel.h"
#include "ui/base/PLRootBackViewController.h"

inline constexpr const char* PLMissionApprovalChangedNotification =
    "com.missionApprovalChanged.notification.pelor";

class PLApprovalEnterViewController : public PLRootBackViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public PLApprovalEnterTableViewCellDelegate,
                                      public PLMeasureTableViewCellDelegate,
                                      public PLMultilevelTableViewControllerDelegate,
                                      public PLAdditionalAgreementsViewControllerDelegate,
                                      public PLAddMaterialViewControllerDelegate {
 public:
  using Items = std::vector<std::shared_ptr<PLSubClassifyModel>>;
  using Materials = std::vector<std::shared_ptr<PLSubMaterialModel>>;

  // The user-defaults key that retires the tip once the list was tapped.
  static constexpr const char* kShowTipKey = "ApprovalShowTip";

  std::shared_ptr<PLEngineeringModel> model;
  std::shared_ptr<PLSubEngineeringModel> subModel;
  std::optional<std::string> projectId;

  PLApprovalEnterViewController();
  ~PLApprovalEnterViewController() override;

  const Items& workItemsDataArray() const { return workItemsDataArray_; }
  const Materials& materialScienceDataArray() const { return materialScienceDataArray_; }
  const Items& measureCostDataArray() const { return measureCostDataArray_; }
  const std::vector<std::shared_ptr<PLEngineeringModel>>& engineeringModelArray() const {
    return engineeringModelArray_;
  }
  const std::string& priceTotal() const { return priceTotal_; }
  ui::TableView& tableView() const { return *tableView_; }
  ui::Label& totalLb() const { return *totalLb_; }
  PLMissionProcessHandle& missionProcessHandle();

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  void popWhereFrom() override;
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

  void calculatePrice();
  // Tag 0 resets, any other saves.
  void buttonClick(ui::Button& sender);
  // The add buttons of the section headers, by tag.
  void btnClickWithSender(ui::Button& sender);
  // Folds or unfolds the section of the tag.
  void btnClick(ui::Button& sender);
  void choiceTypeMeasureCost();
  void hideKeyBoard();

  // The choosers.
  void choiceModel(const Items& items) override;
  void choiceMeasureCostModel(const Items& items) override;
  void addModel(std::shared_ptr<PLSubClassifyModel> model) override;
  void addMaterialModel(std::shared_ptr<PLSubMaterialModel> model) override;
  // The rows.
  void numModel(long count) override;
  void editModel(long index, const std::string& engineeringAmount) override;
  void deleteModel(long index) override;
  void editMeasureModel(long index, const std::string& engineeringAmount) override;
  void deleteMeasureModel(long index) override;
  void editMaterialUseAmount(long index, const std::string& useAmount);
  void editModelByUseTotal(long index, const std::string& useTotal);
  void deleteMaterialModel(long index);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;

 private:
  class MaterialRows;
  void setupUI();
  void loadData();
  void reloadSection(int64_t section);
  void redrawRows(int64_t section);
  // Recomputes the totals 0.1 s from now, once the redrawn rows stored their line totals.
  void calculateLater();
  void confirmDelete(const char* title, const char* message, std::function<void()> remove);
  void save();
  void openMultilevel(const std::string& title, std::shared_ptr<PLEngineeringModel> classify,
                      std::shared_ptr<PLSubEngineeringModel> sub, Items items);
  bool expanded(int64_t section) const;
  int64_t itemCount(int64_t section) const;
  bool labourOnly() const;
  bool showsTip() const;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  Items workItemsDataArray_;
  Materials materialScienceDataArray_;
  Items measureCostDataArray_;
  std::vector<std::shared_ptr<PLProjectClassifyModel>> setionDataArray_;
  std::vector<std::shared_ptr<PLEngineeringModel>> engineeringModelArray_;
  std::vector<std::shared_ptr<PLProjectClassifyModel>> dataSource_;
  std::shared_ptr<ui::Label> totalLb_;
  std::weak_ptr<ui::Label> workItemsTotalLb_, materialScienceLb_, measureCostLb_;
  std::string priceTotal_ = "0.00";
  PLDecimal workItemsTotal_, materialScienceTotal_, measureCostTotal_;
  std::shared_ptr<MaterialRows> materialRows_;
};
