#pragma once
// One list of the quote approvals pager: the signed-in approver's pending quotes (indexNum 0) or
// decided ones (1), twenty a page with a pull-down refresh and, while pages come full, a pull-up
// for the next. A drop-down menu filters by quote date and, on the decided list, by the decision;
// every filter change, refresh and "com.missionApprove.notification.pelor" loads again from page
// 1, and the answer of a request that a newer one replaced is dropped. A row opens the quote's
// approval detail with the ids of the rows below it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLMissionProcessHandle.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/DropDownMenu.h"
#include "platform/ui/TableView.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLTimeIntervalConfirmCell.h"

class PLApprovalAndOfferTableViewController : public PLRootBackViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
 public:
  using Records = std::vector<std::shared_ptr<PLOrderOfferApproveRecordModel>>;
  static constexpr const char* kApproveNotification = "com.missionApprove.notification.pelor";

  PLApprovalAndOfferTableViewController();
  ~PLApprovalAndOfferTableViewController() override;

  // ---- set before the view loads ----
  std::int64_t indexNum() const { return indexNum_; }
  void setIndexNum(std::int64_t index) { indexNum_ = index; }

  // ---- state ----
  const Records& dataArray() const { return dataArray_; }
  const std::shared_ptr<PLOrderOfferApproveRecordModel>& model() const { return model_; }
  const std::optional<std::string>& startTime() const { return startTime_; }
  const std::optional<std::string>& endTime() const { return endTime_; }
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  const std::shared_ptr<PLTimeIntervalConfirmCell>& cell() const { return cell_; }
  const std::shared_ptr<ui::TableView>& tableView();
  const std::shared_ptr<ui::View>& noDataView();
  const std::shared_ptr<PLMissionProcessHandle>& missionProcessHandle();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  // From page 1.
  void loadData();
  void refreshData();
  void loadMoreData();

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildMenu();
  void confirmDates();
  void resetDates();
  void chooseState(int64_t row);
  void requestPage();
  void showPage(const os::Value& result);
  void showFailure(const std::optional<std::string>& message);
  void endPullUp();
  void reloadTable();

  std::int64_t indexNum_ = 0;
  Records dataArray_;
  std::shared_ptr<PLOrderOfferApproveRecordModel> model_;
  std::optional<std::string> startTime_;
  std::optional<std::string> endTime_;
  std::uint64_t generation_ = 0;
  std::shared_ptr<ui::DropDownMenu> menu_;
  std::shared_ptr<PLTimeIntervalConfirmCell> cell_;
  std::shared_ptr<ui::TableView> tableView_;
  void layoutTable();
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  os::ObserverBag observers_;
};
