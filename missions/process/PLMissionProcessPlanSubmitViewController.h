#pragma once
// The repair plan's preview and submission, and the details of a submitted plan.
// - Preview: the process screen opens it through the segue of the same name, sets orderId first
//   and then, 10 ms later, the editor's lines, title, total hours and content. A standard plan
//   shows its lines and their total; a customised plan its description and hours. Save sends the
//   plan (kind 2) and returns to the mission detail screen when it is in the stack (posting the
//   mission's two change notifications), else one screen back.
// - Details: the mission detail screen sets planModel and pushes it; read-only, no save button.
// Made from the storyboard "MissonProcess" with the identifier
// "PLMissionProcessPlanSubmitViewController". Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionActionPlanModel.h"
#include "missions/process/PLMissionPPlanRequestModel.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissionProcessRequestModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionProcessPlanSubmitViewController : public PLRootBackViewController,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  using Lines = std::vector<std::shared_ptr<PLMissionPPlanRequestModel>>;

  PLMissionProcessPlanSubmitViewController();
  ~PLMissionProcessPlanSubmitViewController() override;

  // ---- inputs of the opener; orderId first ----
  const std::string& orderId() const { return orderId_; }
  void setOrderId(std::string orderId) { orderId_ = std::move(orderId); }
  const Lines& dataArray() const { return dataArray_; }
  // Ignored when empty; otherwise the preview of a standard plan.
  void setDataArray(Lines lines);
  const std::string& showTitle() const { return showTitle_; }
  void setShowTitle(std::string title);
  const std::string& totalTime() const { return totalTime_; }
  // Each ignored when empty; the customised preview once both are set.
  void setTotalTime(std::string hours);
  const std::string& content() const { return content_; }
  void setContent(std::string content);
  const std::shared_ptr<PLMissionActionPlanModel>& planModel() const { return planModel_; }
  // Stores the record; the details show 10 ms later.
  void setPlanModel(std::shared_ptr<PLMissionActionPlanModel> plan);

  // Created on first use.
  const std::shared_ptr<PLMissionProcessHandle>& missionProcessHandle();
  // Created on first use with the orderId of that moment.
  const std::shared_ptr<PLMissionProcessRequestModel>& requestModel();

  void submitPlan();

  // ---- elements ----
  ui::TableView& tableView() const { return *tableView_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::View& showOldPlansLable() const { return *showOldPlansLable_; }
  ui::Label& planContent() const { return *planContent_; }
  ui::Label& totalTimeLable() const { return *totalTimeLable_; }
  ui::Label& totalLabel() const { return *totalLabel_; }
  ui::Button& totalTimeButton() const { return *totalTimeButton_; }
  PLShadowButton& saveButton() const { return *saveButton_; }
  double saveBtnWidth() const { return saveBtnWidth_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  struct Row {
    std::string text;
    std::string hours;
  };
  std::optional<Row> rowAt(size_t index) const;
  bool customised() const { return !content_.empty() && !totalTime_.empty(); }
  void previewCustomised();
  void showDetails();
  void showDescription();
  void submitted();

  std::string orderId_;
  Lines dataArray_;
  std::string showTitle_;
  std::string totalTime_;
  std::string content_;
  std::shared_ptr<PLMissionActionPlanModel> planModel_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<PLMissionProcessRequestModel> requestModel_;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> showOldPlansLable_;
  std::shared_ptr<ui::Label> planContent_;
  std::shared_ptr<ui::Label> totalTimeLable_;
  std::shared_ptr<ui::Label> totalLabel_;
  std::shared_ptr<ui::Button> totalTimeButton_;
  std::shared_ptr<PLShadowButton> saveButton_;
  double saveBtnWidth_ = 0;
};
