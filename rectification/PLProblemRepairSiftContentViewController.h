#pragma once
// The options of one filter kind of a batch (buildings, parts or builders), chosen several at a
// time, with select-all, reset and confirm. Pushed as a page of its own or embedded as a child
// panel over a list. Options handed in from an earlier visit are shown again, with their earlier
// choice, without a request; otherwise they are fetched and come unchosen. Confirm hands back the
// chosen items and all items (the same objects the list shows). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLProblemRepairSiftContentViewController : public PLRootBackViewController,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  using Item = std::shared_ptr<PLOnilineSiftCommonModel>;
  using Items = std::vector<Item>;
  using ResultBlock = std::function<void(const Items& chosen, const Items& all)>;
  using SubmitBlock = std::function<void()>;

  enum SiftType : std::uint64_t { Buildings = 1, Parts = 2, Builders = 3 };
  static constexpr double kRowHeight = 48;
  static constexpr double kProjectHeight = 40;
  static constexpr double kButtonHeight = 56;

  static std::shared_ptr<PLProblemRepairSiftContentViewController> initWithLastSelectArray(
      Items lastSelectArray, const Items& allArray, ResultBlock resultBlock);
  PLProblemRepairSiftContentViewController();
  ~PLProblemRepairSiftContentViewController() override;

  std::uint64_t siftType = Parts;
  std::optional<std::int64_t> batchId;
  std::optional<std::string> project_name;
  bool isSubVC = false;
  Items lastSelectArray;
  ResultBlock resultBlock;
  SubmitBlock submitBlock;

  const Items& dataSource() const { return dataSource_; }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  ui::View& projectView() const { return *projectView_; }
  ui::Label& projectLabel() const { return *projectLabel_; }
  ui::TableView& tableView() const { return *tableView_; }
  PLShadowButton& resetButton() const { return *resetButton_; }
  PLShadowButton& confirmButton() const { return *confirmButton_; }

  void viewDidLoad() override;

  // ---- reactions ----
  void rightButtonClick();
  void resetClick();
  void confirmClick();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void configUI();
  void operateSelectArray();
  void judgeAllSelectState();
  void setAllTitle(bool allChosen);
  void fetchDataRequest();
  void showOptions(const os::Value& result);
  // The kind's identity value and row text of an item.
  const std::optional<std::string>& identity(const PLOnilineSiftCommonModel& item) const;
  const std::optional<std::string>& rowText(const PLOnilineSiftCommonModel& item) const;

  Items dataSource_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<ui::Button> rightButton_;
  std::shared_ptr<ui::View> projectView_;
  std::shared_ptr<ui::Label> projectLabel_;
  ui::ConstraintPtr projectViewHeight_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> resetButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
};
