#pragma once
// The second-line task list: the batch buildings the server assigns to the signed-in account,
// one table section per batch, each building a card with its one action (download, upload or
// update). It shows the stored list at once, asks the server for the list on every appearance and
// pull (the answer of a request overtaken by a newer one is dropped) and merges that answer into
// the list table. Its own sync manager queues and runs the tasks; the cards draw the manager's
// reports. A downloaded, idle building becomes the session's current second-line building with a
// batch control on it and opens the spaces screen. Registered in the class registry as
// "PLRXTaskViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/sync/PLRXInfoListDSManager.h"
#include "ui/base/PLRootBackViewController.h"

class PLRXHandle;
class PLHouseAllUpDownPoperView;

class PLRXTaskViewController : public PLRootBackViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLRXBaseInfoModel>>;

  PLRXTaskViewController();
  ~PLRXTaskViewController() override;

  // ---- state ----
  std::shared_ptr<PLRXInfoListDSManager> infoListDSManager();
  std::shared_ptr<PLRXHandle> handle();
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::Button> button() const { return button_.lock(); }
  const Rows& localDeliveryList() const { return localDeliveryList_; }
  const Rows& deliveryList() const { return deliveryList_; }
  const std::vector<Rows>& batchArray() const { return batchArray_; }
  const std::vector<std::string>& waitingArray() const { return waitingArray_; }
  const std::string& refreshID() const { return refreshID_; }
  std::uint64_t progress() const { return progress_; }
  const std::string& operationType() const { return operationType_; }
  bool isfinished() const { return isfinished_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void setupUI();
  std::shared_ptr<ui::View> noDataView();

  // ---- reactions ----
  void tableViewRefreshAction();
  void btnBackViewTap(const std::string& batchBuildingId);
  // Queues the row's task; "网络异常，请检查网络！" without a network.
  void touchTask(const std::shared_ptr<PLRXBaseInfoModel>& model);
  void poperViewShow(ui::Button& button);
  void houseTableViewDidSelectWithModel(const std::shared_ptr<PLRXBaseInfoModel>& model);
  void popWhereFrom() override;

  // ---- the lists ----
  void getLocalBatchDataFromDB();
  void dealBatchInfoData(const Rows& rows);
  void refreshInfoList();
  void reloadDataWithbatchBuildingID(const std::string& batchBuildingId, std::uint64_t progress,
                                     const std::string& operateType, bool isFinished);

  // ---- requests ----
  void requestBatchInfoWithAnimation(bool animation);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void ensureControl();
  void mergeServerList(Rows rows);
  void progressReported(std::uint64_t progress, const std::string& batchBuildingId, bool finished);
  void applyEmptyState();
  std::shared_ptr<ui::TableViewCell> batchHeaderCell(ui::TableView& tableView,
                                                     const ui::IndexPath& indexPath);
  std::shared_ptr<ui::TableViewCell> buildingCell(ui::TableView& tableView,
                                                  const ui::IndexPath& indexPath);
  static bool reachable();

  std::shared_ptr<PLRXInfoListDSManager> infoListDSManager_;
  std::shared_ptr<PLRXHandle> handle_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<PLHouseAllUpDownPoperView> poper_;
  Rows localDeliveryList_;
  Rows deliveryList_;
  std::vector<Rows> batchArray_;
  std::vector<std::string> waitingArray_;
  std::string refreshID_;
  std::uint64_t progress_ = 0;
  std::string operationType_;
  bool isfinished_ = false;
  std::weak_ptr<ui::Button> button_;
  // The bar button itself; the navigation item holds it too, but the weak reference above is
  // only the pop-over's anchor.
  std::shared_ptr<ui::Button> barButton_;
  // Only the answer of the latest list request counts; an overtaken request's indicator goes
  // with the newer answer.
  std::uint64_t listRequest_ = 0;
  bool indicatorShown_ = false;
};
