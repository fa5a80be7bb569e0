#pragma once
// The plan page of the mission process screen: the engineer puts a repair plan together, either
// standard (a first-level and a second-level repair type from the template tree, then hours per
// process of that type) or customised (a free description and one total of hours). The page sends
// nothing: it asks its host (PLMissionProcessPlanDelegate) to open the type picker, to reload the
// templates and to preview the plan. Hours typed stay in the tree's process records, so they come
// back when a type is chosen again while the host keeps the tree. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/process/PLMissionPPlanRequestModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/text/PLTextView.h"

using PLPlanNodes = std::vector<std::shared_ptr<PLMissionPPlanRequestModel>>;

// What the plan page asks of its host; every operation is optional: an unset one is skipped.
class PLMissionProcessPlanDelegate {
 public:
  virtual ~PLMissionProcessPlanDelegate() = default;
  // The plan was accepted: the process lines (standard; empty when customised), the title, the
  // total hours and the content (both "" for a standard plan). The host opens the preview.
  std::function<void(const PLPlanNodes& lines, const std::string& title,
                     const std::string& totalTime, const std::string& content)>
      nextToSubPlan;
  // Open the repair-type picker at `level` (1 or 2) over the tree with the current choices;
  // the picker answers through `yetReturnBlock` with (first level, second level).
  using TypeBlock = std::function<void(std::shared_ptr<PLMissionPPlanRequestModel> first,
                                       std::shared_ptr<PLMissionPPlanRequestModel> second)>;
  std::function<void(const PLPlanNodes& tree, std::shared_ptr<PLMissionPPlanRequestModel> model1,
                     std::shared_ptr<PLMissionPPlanRequestModel> model2, std::int64_t level,
                     TypeBlock yetReturnBlock)>
      getPlanTypeWithDataArray;
  // The failure view's retry: reload the template list, then setDataTotalArray().
  std::function<void()> getDataAgainWhenNetErrorComing;
};

class PLMissionProcessPlanView : public ui::View {
 public:
  static constexpr long kLoadingTag = 1996;
  static constexpr double kLoadingTop = 107.5;
  static constexpr size_t kContentLimit = 300;
  static constexpr double kCustomRowHeight = 56;
  // The tags of the laid-out controls.
  static constexpr long kStandardTag = 0;
  static constexpr long kCustomiseTag = 1;
  static constexpr long kFirstLevelTag = 1;
  static constexpr long kSecondLevelTag = 2;

  PLMissionProcessPlanView();
  ~PLMissionProcessPlanView() override;

  // ---- operations of the host ----
  void setBasicUI();
  const PLPlanNodes& dataTotalArray() const { return dataTotalArray_; }
  // Stores the tree; an empty one shows the failure view with its retry.
  void setDataTotalArray(PLPlanNodes tree);
  void showSwitchPlanView(bool hide);
  void addLoadingAnimationView();
  void removeLoadingAnimationView();
  void reload();
  void setPlDelegate(std::weak_ptr<PLMissionProcessPlanDelegate> host) {
    plDelegate_ = std::move(host);
  }

  // ---- actions of the controls ----
  void creatPlanByDifferentType(long tag);
  void getPlanTypeClick(long tag);
  void creatPlan();
  void noDataToGetAgain();

  // ---- state ----
  const std::shared_ptr<PLMissionPPlanRequestModel>& model1() const { return model1_; }
  const std::shared_ptr<PLMissionPPlanRequestModel>& model2() const { return model2_; }
  const PLPlanNodes& currentArray() const { return currentArray_; }
  const std::string& totalTime() const { return totalTime_; }
  bool fisrtTime() const { return fisrtTime_; }
  bool customising() const { return customising_; }

  // ---- elements ----
  ui::Label& grad1Label() const { return *grad1Label_; }
  ui::Label& grad2Label() const { return *grad2Label_; }
  ui::Button& grad1Button() const { return *grad1Button_; }
  ui::Button& grad2Button() const { return *grad2Button_; }
  ui::Button& creatPlanButton() const { return *creatPlan_; }
  ui::TableView& tableView() const { return *tableView_; }
  ui::View& headView() const { return *headView_; }
  PLNoContentInfromationView& totalDataFailtureView() const { return *totalDataFailtureView_; }
  ui::View& custemizeView() const { return *custemizeView_; }
  PLTextView& planContent() const { return *planContent_; }
  ui::TableView& custemTableView() const { return *custemTableView_; }
  ui::Button& standardButton() const { return *standardButton_; }
  ui::Button& custemizeButton() const { return *custemizeButton_; }
  ui::View& switchPlanView() const { return *switchPlanView_; }
  ui::ScrollView& scrollView() const { return *scrollView_; }
  double tableViewHeight() const { return tableViewHeight_; }
  double repairTypeHeight() const { return repairTypeHeight_; }
  double planContentHeight() const { return planContentHeight_; }

  void layoutSubviews() override;

 private:
  class Tables;
  void dealCreateButton();
  double rowHeight(const PLMissionPPlanRequestModel& process) const;

  std::weak_ptr<PLMissionProcessPlanDelegate> plDelegate_;
  PLPlanNodes dataTotalArray_;
  std::shared_ptr<PLMissionPPlanRequestModel> model1_;
  std::shared_ptr<PLMissionPPlanRequestModel> model2_;
  PLPlanNodes currentArray_;
  std::string totalTime_;
  bool fisrtTime_ = false;
  bool customising_ = false;
  bool switchHidden_ = false;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> switchPlanView_;
  std::shared_ptr<ui::Button> standardButton_;
  std::shared_ptr<ui::Button> custemizeButton_;
  std::shared_ptr<ui::View> typeView_;
  std::shared_ptr<ui::Label> grad1Label_;
  std::shared_ptr<ui::Button> grad1Button_;
  std::shared_ptr<ui::Label> grad2Label_;
  std::shared_ptr<ui::Button> grad2Button_;
  std::shared_ptr<ui::View> headView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> custemizeView_;
  std::shared_ptr<PLTextView> planContent_;
  std::shared_ptr<ui::TableView> custemTableView_;
  std::shared_ptr<ui::Button> creatPlan_;
  std::shared_ptr<PLNoContentInfromationView> totalDataFailtureView_;
  std::shared_ptr<Tables> tables_;
  std::shared_ptr<PLTextViewDelegate> contentDelegate_;
  double tableViewHeight_ = 0;
  double repairTypeHeight_ = 50;
  double planContentHeight_ = 120;
};
