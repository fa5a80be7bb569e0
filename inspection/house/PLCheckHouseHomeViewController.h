#pragma once
// The house-inspection batch list of one inspection kind: the signed-in account's batch
// buildings grouped by batch. It shows the stored list at once, asks the server for the current
// one (an answer overtaken by a newer request is dropped), merges it into the list table and
// hands every download, upload and update to its own sync manager, whose progress the list view
// draws. A downloaded building becomes the session's current batch building and opens its
// building screen; the reception, delivery and not-received screens find this list in their
// navigation stack and call touchTask so that a record leaves the device at once. Made from the
// storyboard "Main" with the identifier "PLCheckHouseHomeViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLHouseHomeTableView.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "ui/base/PLRootBackViewController.h"

class PLHouseHandle;
class PLHouseAllUpDownPoperView;

class PLCheckHouseHomeViewController : public PLRootBackViewController {
 public:
  using Rows = std::vector<std::shared_ptr<PLBaseInfoModel>>;

  PLCheckHouseHomeViewController();
  ~PLCheckHouseHomeViewController() override;

  // The server's rows of a batch-list result: "buildingList" mapped, rows whose status is not "1"
  // dropped, highest batchId first (stable). Nothing when the result has no "buildingList".
  static std::optional<Rows> serverRowsOf(const os::Value& result);
  // Takes the server's rows into a list: running flags of the shown rows resolved, the flag and
  // time of each stored row carried over, rows the server dropped marked deleted, and every row
  // stored in the list table. An empty local list becomes the server's.
  static void mergeServerRows(const Rows& rows, const Rows& shown, Rows& local,
                              PLInfoListControl& control);

  // ---- state ----
  // 1 formal delivery, 2 site opening, 3 (or anything else) simulated acceptance.
  int64_t houseType() const { return houseType_; }
  void setHouseType(int64_t value) { houseType_ = value; }
  int64_t selectedMenu() const { return selectedMenu_; }
  const Rows& deliveryList() const { return deliveryList_; }
  const Rows& openList() const { return openList_; }
  const Rows& insList() const { return insList_; }
  const Rows& localDeliveryList() const { return localDeliveryList_; }
  const Rows& localOpenList() const { return localOpenList_; }
  const Rows& localInsList() const { return localInsList_; }
  std::shared_ptr<PLInfoListDSManager> infoListDSManager();
  std::shared_ptr<PLHouseHandle> handle();
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<PLHouseHomeTableView>& listView() const { return listView_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void configUI();

  // ---- reactions ----
  void touchTask(const std::shared_ptr<PLBaseInfoModel>& model);
  void houseTableViewDidSelectWithModel(const std::shared_ptr<PLBaseInfoModel>& model);
  void tableViewRefreshActionWithViewType(int64_t viewType, int64_t itemType);
  void poperViewShow();
  void popWhereFrom() override;

  // ---- the lists ----
  void getLocalBatchDataFromDB();
  void dealBatchInfoData(const Rows& rows, int64_t houseType);
  void refreshInfoList();

  // ---- requests ----
  void requestBatchInfoWithType(int64_t houseType, bool animation);

 private:
  // The record type asked, stored and opened for the kind: 3, 1, or 2.
  std::int64_t recordType() const;
  Rows& shownList();
  Rows& localList();
  Rows& localListOfRecordType(std::int64_t recordType);
  Rows allShownRows() const;
  void ensureControl();
  void mergeServerList(Rows rows);
  void progressReported(std::int64_t recordType, std::uint64_t progress, const std::string& id,
                        bool finished);
  static bool reachable();

  int64_t houseType_ = 0;
  int64_t selectedMenu_ = 2;
  Rows deliveryList_;
  Rows openList_;
  Rows insList_;
  Rows localDeliveryList_;
  Rows localOpenList_;
  Rows localInsList_;
  std::shared_ptr<PLInfoListDSManager> infoListDSManager_;
  std::shared_ptr<PLHouseHandle> handle_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<PLHouseHomeTableView> listView_;
  std::shared_ptr<PLHouseHomeTableViewDelegate> listDelegate_;
  std::shared_ptr<PLHouseAllUpDownPoperView> poper_;
  // Only the answer of the latest list request counts; the indicator of an overtaken request
  // goes with the answer of the newer one.
  std::uint64_t listRequest_ = 0;
  bool indicatorShown_ = false;
};
