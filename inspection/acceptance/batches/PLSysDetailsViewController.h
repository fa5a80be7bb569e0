#pragma once
// The detail of one system of a check-acceptance batch: its check stage, check positions,
// inspecting engineers, rooms, problem counts and one signature row per property-side engineer
// plus one developer row; and the two-side signing of the system at its signing step: start the
// invitation, confirm the signatures, cancel the signing, or open the signing screen of a row.
// The opener sets `model`, `infoModel` and `proModel`; the screen saves the system row's
// `check_status` and the batch row's `status`. It reloads on the signing and problem-list
// notifications, and posts the batch-status notification after every load. Registered in the
// class registry as "PLSysDetailsViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLUIPropertyModel.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"

class PLUIHandle;
class PLUISignModel;

class PLSysDetailsViewController : public PLRootBackViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
 public:
  PLSysDetailsViewController();
  ~PLSysDetailsViewController() override;

  // ---- state ----
  std::shared_ptr<PLCkaBatchSysModel> model;
  std::shared_ptr<PLCkaBatchInfoModel> infoModel;
  std::shared_ptr<PLUIPropertyModel> proModel;

  const std::shared_ptr<PLBatchControl>& batchinfoControl() const { return batchinfoControl_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLUIHandle> handle();
  const std::vector<std::string>& batchSysList() const { return batchSysList_; }
  const std::vector<std::string>& sysInfoList() const { return sysInfoList_; }
  const std::string& questionTotal() const { return questionTotal_; }
  const std::string& outputTotal() const { return outputTotal_; }
  const std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>>& dataArray() const {
    return dataArray_;
  }
  // The owner marker of each row of `dataArray`.
  const std::vector<std::string>& ownerDataArray() const { return ownerDataArray_; }
  const std::shared_ptr<ui::Button>& releaseButton() const { return releaseButton_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttonArray() const { return buttonArray_; }
  const std::shared_ptr<ui::View>& bottomView() const { return bottomView_; }

  // The signing step of the system: 1 initial check, 2 re-check, 3 memo confirmation, 4 closed.
  std::int64_t signingStep() const;

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void loadData();
  void setupUI();

  // ---- reactions ----
  bool canSign();
  void startClick();
  void sureClick();
  void refuseClick();
  void bodyViewClick();
  void downloadShow();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  // The engineer records of an account, read once per load.
  const std::vector<std::shared_ptr<PLCkaBatchEngineerModel>>& engineersOf(std::int64_t accountID);
  std::string remark() const;
  // Whether the signed-in user is an engineer of the system at the signing step.
  bool userIsEngineer();
  std::shared_ptr<PLUISignModel> signModel(std::int64_t requestStep) const;
  void sign(const std::shared_ptr<PLCkaBatchEngineerSysModel>& row);
  void sendConfirm();
  void sendCancel();
  std::shared_ptr<ui::View> headerView();
  std::shared_ptr<ui::View> footerView();
  void fillBar();
  void layoutContent();
  void addButton(const std::shared_ptr<ui::Button>& button);

  std::shared_ptr<PLBatchControl> batchinfoControl_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLUIHandle> handle_;
  std::vector<std::string> batchSysList_;
  std::vector<std::string> sysInfoList_;
  std::string questionTotal_;
  std::string outputTotal_;
  std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>> dataArray_;
  std::vector<std::string> ownerDataArray_;
  std::int64_t propertyNum_ = 0;  // developer-side engineers at the step
  std::int64_t estateNum_ = 0;    // property-side engineers at the step
  std::vector<std::pair<std::int64_t, std::vector<std::shared_ptr<PLCkaBatchEngineerModel>>>>
      engineers_;
  std::shared_ptr<ui::Button> releaseButton_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> refuseButton_;
  std::shared_ptr<ui::Button> sureButton_;
  std::shared_ptr<ui::Button> startButton_;
  std::vector<std::shared_ptr<ui::Button>> buttonArray_;
  os::ObserverBag observers_;
  PLBusyGuard busy_;  // from a signing step's tap until its answer
};
