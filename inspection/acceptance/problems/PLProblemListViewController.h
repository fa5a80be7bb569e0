#pragma once
// The problem summary "问题汇总" of one system of the open check-acceptance batch, offline from
// the batch database: the problems filtered by a bar of seven drop-down sections (check part,
// degree, review state, recording stage, recorder, building, recording days), each problem
// opening its detail; a search by number; and, for whom the system's state allows, a bottom bar
// that adds a problem and uploads the batch's local changes through the task lists on the
// navigation stack. Every load (view load, "com.UIProblemList.notification.pelor") resets the
// filters and reads everything again; "com.ChangeUIProblemList.notification.pelor" only filters
// again. The opener sets sys_id and step and pushes it. Registered as
// "PLProblemListViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropDownMenu.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLTimeIntervalConfirmCell.h"

class PLProblemListViewController : public PLRootBackViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  using Problems = std::vector<std::shared_ptr<PLCkaOrderModel>>;
  static constexpr const char* kProblemListNotification = "com.UIProblemList.notification.pelor";
  static constexpr const char* kChangeProblemListNotification =
      "com.ChangeUIProblemList.notification.pelor";
  static constexpr const char* kUploadMessage =
      "您将上传所有本地问题数据，问题上传后无法删除、修改，是否继续?";
  static constexpr std::int64_t kDateSection = 6;

  PLProblemListViewController();
  ~PLProblemListViewController() override;

  // ---- set by the opener ----
  std::int64_t sys_id() const { return sys_id_; }
  void setSys_id(std::int64_t id) { sys_id_ = id; }
  std::int64_t step() const { return step_; }
  void setStep(std::int64_t step) { step_ = step; }

  // ---- state ----
  const std::shared_ptr<PLCkaBatchSysModel>& model() const { return model_; }
  const std::shared_ptr<PLCkaBatchInfoModel>& infoModel() const { return infoModel_; }
  const Problems& problemList() const { return problemList_; }
  const Problems& searchProblemList() const { return searchProblemList_; }
  const std::vector<std::string>& projectList() const { return projectList_; }
  const std::vector<std::string>& engineerList() const { return engineerList_; }
  const std::vector<std::string>& builderList() const { return builderList_; }
  const std::optional<std::string>& startTime() const { return startTime_; }
  const std::optional<std::string>& endTime() const { return endTime_; }
  bool isNotAllUpload() const { return isNotAllUpload_; }
  bool isThisEngineer() const { return isThisEngineer_; }
  bool isRetest() const { return isRetest_; }
  bool canChangePro() const { return canChangePro_; }
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  const std::shared_ptr<PLTimeIntervalConfirmCell>& cell() const { return cell_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> noDataView();
  const std::shared_ptr<ui::View>& bottomBar() const { return bottomBar_; }
  // The bar's buttons of the last layout ("新增问题" and "上传", or "上传复核结果" alone).
  const std::vector<std::shared_ptr<ui::Button>>& barButtons() const { return barButtons_; }
  const std::shared_ptr<ui::Button>& searchButton() const { return searchButton_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void updateData();
  void addClick();
  void searchVC();
  void uploadBtnClick();
  // A chosen option of a section (the date section's confirm included).
  void didSelect(std::int64_t section, std::int64_t row);

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildMenu();
  void buildBottomBar();
  // Places the table, the bar and the menu's open list from the content view's laid-out size:
  // it has none while the screen loads.
  void layoutContent();
  void confirmDates();
  void resetDates();
  // The rows that meet every stored choice, in their order.
  Problems filtered(const Problems& rows) const;
  void show(Problems rows);
  // Keeps the rows of a read without days for the choices that follow.
  void keepRead(const Problems& rows);

  std::int64_t sys_id_ = 0;
  std::int64_t step_ = 0;
  std::shared_ptr<PLCkaBatchSysModel> model_;
  std::shared_ptr<PLCkaBatchInfoModel> infoModel_;
  std::shared_ptr<PLBatchControl> batchinfoControl_;
  Problems problemList_;
  Problems searchProblemList_;
  // Every problem of the system as the last load or change notification read them, and the
  // database they came from.
  std::optional<Problems> read_;
  std::shared_ptr<PLDBManager> readFrom_;
  std::vector<std::string> projectList_;
  std::vector<std::string> engineerList_;
  std::vector<std::string> builderList_;
  std::optional<std::string> cha_project_name_;
  std::optional<std::string> standard_type_;
  std::optional<std::string> status_;
  std::int64_t input_step_ = 0;
  std::optional<std::string> engineerName_;
  std::optional<std::string> builderName_;
  std::optional<std::string> startTime_;
  std::optional<std::string> endTime_;
  bool isNotAllUpload_ = false;
  bool isThisEngineer_ = false;
  bool isRetest_ = false;
  bool canChangePro_ = false;

  std::shared_ptr<ui::DropDownMenu> menu_;
  std::shared_ptr<ui::Label> moreLabel_;
  std::shared_ptr<PLTimeIntervalConfirmCell> cell_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<ui::View> bottomBar_;
  std::vector<std::shared_ptr<ui::Button>> barButtons_;
  std::shared_ptr<ui::Button> searchButton_;
  os::ObserverBag observers_;
};
