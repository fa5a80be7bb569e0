#pragma once
// The online room-check batch list of one inspection kind: the remote-inspection batch buildings
// grouped by batch, kept in the online-check list database. It works like the house-inspection
// batch list (the same list view, server rows and sync manager) except that a material upload
// reports counts: a blocking pop-up shows them, the row counts down what is left, and cancel
// stops the upload. A downloaded building opens the online-check building. An answer overtaken
// by a newer list request is dropped. Created in code. Main thread only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "inspection/house/PLHouseHomeTableView.h"
#include "online_check/PLUploadingPopView.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupPresenter.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/sync/PLInfoListDSManager.h"
#include "ui/base/PLRootBackViewController.h"

class PLHouseHandle;
class PLHouseAllUpDownPoperView;

class PLCheckOnlineHomeViewController : public PLRootBackViewController {
 public:
  using Rows = std::vector<std::shared_ptr<PLBaseInfoModel>>;
  static constexpr double kDismissDelay = 0.5;

  PLCheckOnlineHomeViewController();
  ~PLCheckOnlineHomeViewController() override;

  // 3 formal delivery, 1 site opening; also the record type of its rows.
  int64_t houseType() const { return houseType_; }
  void setHouseType(int64_t value) { houseType_ = value; }
  const Rows& deliveryList() const { return deliveryList_; }
  const Rows& localDeliveryList() const { return localDeliveryList_; }
  std::shared_ptr<PLInfoListDSManager> infoListDSManager();
  const std::shared_ptr<PLHouseHomeTableView>& listView() const { return listView_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<PLUploadingPopView>& uploadingPopView();
  bool isLoadingViewShowing() const { return isLoadingViewShowing_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // The bulk download / upload menu, under `sender` (its own "more" button when none).
  void poperViewShow(const ui::View* sender = nullptr);
  // Its page in a list container: its own view.
  std::shared_ptr<ui::View> pageView() { return view(); }
  void touchTask(const std::shared_ptr<PLBaseInfoModel>& model);
  void houseTableViewDidSelectWithModel(const std::shared_ptr<PLBaseInfoModel>& model);
  void getLocalBatchDataFromDB();
  void requestBatchInfoWithAnimation(bool animation);
  void showUploadingView();
  void dismissUploadingView();

 private:
  void setupUI();
  void refreshInfoList();
  void dealBatchInfoData(const Rows& rows);
  void ensureControl();
  void mergeServerList(Rows rows);
  void markSent(const std::string& id);
  void progressReported(std::uint64_t progress, const std::string& id, bool finished);
  void materialReported(std::int64_t total, std::int64_t done, double fraction,
                        const std::string& id, bool finished);
  std::string operationOf(const std::string& id);
  std::shared_ptr<PLHouseHandle> handle();

  int64_t houseType_ = 3;
  Rows deliveryList_;
  Rows localDeliveryList_;
  std::shared_ptr<PLInfoListDSManager> infoListDSManager_;
  std::shared_ptr<PLHouseHandle> handle_;
  std::shared_ptr<PLHouseHomeTableView> listView_;
  std::shared_ptr<PLHouseHomeTableViewDelegate> listDelegate_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<PLHouseAllUpDownPoperView> poper_;
  std::shared_ptr<PLUploadingPopView> uploadingPopView_;
  std::shared_ptr<ui::PopupPresenter> presenter_;
  bool isLoadingViewShowing_ = false;
  // Buildings whose material upload has reported its end; the run's closing progress report
  // follows.
  std::set<std::string> materialEnded_;
  std::uint64_t listRequest_ = 0;
  bool indicatorShown_ = false;
};
