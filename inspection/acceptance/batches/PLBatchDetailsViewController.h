#pragma once
// The detail of the session's current check-acceptance batch: a header with the batch's data and
// the list of its systems with their check stage and both sides' signatures. It settles the
// user's identity in the batch ("UI01", "UI02" or empty, from the user's project-manager entries
// and the batch's managers). A "UI01" user may edit the two check dates (saved into the batch
// database and uploaded through the task list) and start the re-check of a batch in "CBZT04".
// Every load reads the stored batch row again, keeping only dates edited and not yet saved, and
// settles the identity afresh. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inspection/acceptance/batches/PLBatchTableViewCell.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLUIPropertyModel.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"

class PLUIHandle;
class PLSelectTimeDatePickerView;

class PLBatchDetailsViewController : public PLRootBackViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public PLBatchTableViewCellDelegate {
 public:
  PLBatchDetailsViewController();
  ~PLBatchDetailsViewController() override;

  // ---- state ----
  const std::shared_ptr<PLBatchControl>& batchinfoControl() const { return batchinfoControl_; }
  const std::shared_ptr<PLCkaBatchInfoModel>& model() const { return model_; }
  const std::vector<std::string>& batchList() const { return batchList_; }
  const std::vector<std::string>& infoArray() const { return infoArray_; }
  const std::vector<std::shared_ptr<PLCkaBatchSysModel>>& dataArray() const { return dataArray_; }
  const std::vector<std::shared_ptr<PLUIPropertyModel>>& propertyDataArray() const {
    return propertyDataArray_;
  }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLUIHandle> handle();
  const std::shared_ptr<ui::Button>& editBtn() const { return editBtn_; }
  const std::shared_ptr<ui::Button>& startBtn() const { return startBtn_; }
  // The open date picker, if any.
  std::shared_ptr<PLSelectTimeDatePickerView> datePicker() const { return picker_.lock(); }
  // Milliseconds since 1970 of the start of a "yyyy-MM-dd" day in the device's time zone; 0 when
  // the text does not read.
  static std::uint64_t getDateTimeTOMilliSeconds(const std::string& day);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void loadData();
  void setupUI();

  // ---- reactions ----
  void btnClick();
  void startClick();
  void labelTouchUpInside(long tag);
  void infoListViewClick(std::int64_t row);
  void addBtnClick(std::int64_t row) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;

 private:
  void signing(const std::shared_ptr<PLCkaBatchSysModel>& system);
  std::shared_ptr<ui::View> headerView();
  std::int64_t batchID() const;
  void chooseDate(long tag, std::uint64_t chosen);
  // The table above the bottom bar while the bar shows, else over the whole content.
  void layoutContent();

  std::shared_ptr<PLBatchControl> batchinfoControl_;
  std::shared_ptr<PLCkaBatchInfoModel> model_;
  // Dates chosen and not yet saved; they survive the reloads until a save.
  std::optional<std::uint64_t> editedFirstDate_;
  std::optional<std::uint64_t> editedSecondDate_;
  std::vector<std::string> batchList_;
  std::vector<std::string> infoArray_;
  std::vector<std::shared_ptr<PLCkaBatchSysModel>> dataArray_;
  std::vector<std::shared_ptr<PLUIPropertyModel>> propertyDataArray_;
  std::vector<bool> engineerMarks_;  // the user is assigned to the system's step
  // Read once per load: the batch's assignments by (system, step) and the engineers by account.
  std::map<std::pair<std::int64_t, std::int64_t>,
           std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>>>
      assignments_;
  std::map<std::string, std::vector<std::shared_ptr<PLCkaBatchEngineerModel>>> engineers_;
  std::int64_t propertyNum_ = 0;
  std::int64_t estateNum_ = 0;
  std::int32_t tagNum_ = 10;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLUIHandle> handle_;
  std::shared_ptr<ui::Button> editBtn_;
  std::shared_ptr<ui::Button> startBtn_;
  std::shared_ptr<ui::View> bottomBar_;
  std::weak_ptr<PLSelectTimeDatePickerView> picker_;
  os::ObserverBag observers_;
  PLBusyGuard busy_;  // from 开启复验 until its answer
};
