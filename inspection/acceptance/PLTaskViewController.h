#pragma once
// The check-acceptance task list: one card per batch of the signed-in account. It shows the
// local batch list at once, then asks the server for the account's batches on every appearance
// and pull, merges that answer into the local list table (an answer superseded by a later
// request is dropped) and drives each batch's download, upload and refresh through its own sync
// manager; each card shows its batch's task. A drop-down in the title filters the cards by
// stage; the bar button offers downloading or uploading everything. Selecting a downloaded batch
// makes it the session's current batch and opens its detail. Other screens of the batch find the
// list in their navigation stack and call touchTask to upload it. Registered in the class
// registry as "PLTaskViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/DropDownMenu.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/cka/PLUIInfoListControl.h"
#include "storage/sync/PLUIInfoListDSManager.h"
#include "ui/base/PLRootBackViewController.h"

class PLUIHandle;
class PLHouseAllUpDownPoperView;

class PLTaskViewController : public PLRootBackViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLUIBaseInfoModel>>;
  // The key under which the signing flow keeps its SMS token in the keychain.
  static constexpr const char* kSmsTokenItem = "app_sign_smstoken";

  PLTaskViewController();
  ~PLTaskViewController() override;

  // ---- state ----
  std::shared_ptr<PLUIInfoListDSManager> infoListDSManager();
  std::shared_ptr<PLUIHandle> handle();
  std::shared_ptr<ui::TableView> tableView();
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  std::shared_ptr<ui::View> noDataView();
  const Rows& batchArray() const { return batchArray_; }
  const Rows& deliveryList() const { return deliveryList_; }
  const Rows& localDeliveryList() const { return localDeliveryList_; }
  const std::vector<std::string>& waitingArray() const { return waitingArray_; }
  const std::string& refreshID() const { return refreshID_; }
  std::uint64_t progress() const { return progress_; }
  const std::string& operationType() const { return operationType_; }
  bool isfinished() const { return isfinished_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  // Starts or queues the sync task of the batch; "网络异常，请检查网络！" without a network.
  void touchTask(const std::shared_ptr<PLUIBaseInfoModel>& model);
  void tableViewRefreshAction();
  void poperViewShow();
  void btnBackViewTap(const std::string& batchBuildingId);
  void houseTableViewDidSelectWithModel(const std::shared_ptr<PLUIBaseInfoModel>& model);
  void popWhereFrom() override;

  // ---- the lists ----
  void getLocalBatchDataFromDB();
  void dealBatchInfoData(const Rows& rows);
  void refreshInfoList();
  void reloadDataWithbatchBuildingID(const std::string& batchID, std::uint64_t progress,
                                     const std::string& operateType, bool finished);

  // ---- requests ----
  void requestBatchInfoWithAnimation(bool animation);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;

 private:
  void ensureControl();
  void filterByStage(int64_t row);
  void mergeServerList(Rows server);
  static bool reachable();

  std::shared_ptr<PLUIInfoListDSManager> infoListDSManager_;
  std::shared_ptr<PLUIHandle> handle_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::DropDownMenu> menu_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<PLHouseAllUpDownPoperView> poper_;
  Rows batchArray_;
  Rows deliveryList_;
  Rows localDeliveryList_;
  std::vector<std::string> waitingArray_;
  std::string refreshID_;
  std::uint64_t progress_ = 0;
  std::string operationType_;
  bool isfinished_ = false;
  // Only the answer of the latest list request counts.
  std::uint64_t listRequest_ = 0;
};
