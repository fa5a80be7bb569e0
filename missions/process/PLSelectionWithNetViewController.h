#pragma once
// The party selection: picks a builder company from the local builder table (the responsible or
// repair party of a mission, or the unit a rectification problem is transferred to). It shows
// the stored companies at once, refreshes the table from the server (with a loading animation
// and the search disabled while the table is empty), searches by name, pages 50 rows at a time
// (most chosen first) and hands the chosen rows to the caller's block, then pops. In multiple
// choice, Next goes on to the builders'-shares editor with the same block. In transfer mode a
// choice asks for confirmation and sends the transfer application itself.
//
// Callers take the screen the session keeps (`PLSingleton::companyVC`, set when the view loads
// and cleared by the builder service after each download) or make a new one, call setMarkInfo()
// and the setters, then push it. A search answer handed to the main queue is dropped when a
// newer search or refresh came first. Registered in the class registry as
// "PLSelectionWithNetViewController". Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/dispatch/PLMissionBuilderSelectionHandle.h"
#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "missions/process/PLMissionEditSelectCopmpanyView.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLSelectionWithNetViewController : public PLRootBackViewController {
 public:
  using Records = std::vector<std::shared_ptr<PLMissionCompanysDBModel>>;
  using ResultBlock = std::function<void(const Records& chosen)>;

  static constexpr double kSearchHeight = 80;
  static constexpr std::int64_t kPageSize = 50;
  static constexpr const char* kTransferDoneText = "提交成功，审批通过后即可成功转交";

  PLSelectionWithNetViewController();
  ~PLSelectionWithNetViewController() override;

  // ---- set by the caller ----
  // The preselected company ids, multiple choice, and the block that gets the chosen rows.
  void setMarkInfo(std::vector<std::string> markInfo, bool isSupportMuiltple,
                   ResultBlock lastBlockBack);
  const std::vector<std::string>& selectedArray() { return tableView()->selectedArray(); }
  bool muiltpleSelectAble() { return tableView()->muiltpleSelectAble(); }
  const std::string& placeHolder() const { return placeHolder_; }
  void setPlaceHolder(std::string value);
  // The kind of party, which picks the empty-list picture and text; 0 when not set.
  std::int64_t type() const { return type_; }
  void setType(std::int64_t value) { type_ = value; }
  bool isTransfer() const { return isTransfer_; }
  void setIsTransfer(bool value) { isTransfer_ = value; }
  std::int64_t orderId() const { return orderId_; }
  void setOrderId(std::int64_t value) { orderId_ = value; }
  std::int64_t approverId() const { return approverId_; }
  void setApproverId(std::int64_t value) { approverId_ = value; }

  // ---- parts, each made on first use ----
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<PLMissionBuilderSelectionHandle> handle();
  std::shared_ptr<PLNoContentInfromationView> noView();
  // Made with a Next button unless in transfer mode.
  std::shared_ptr<PLMissionEditSelectCopmpanyView> tableView();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void popClicked();
  void searchStringChanged(const std::string& text);
  void searchButtonDidClickedWithInfo(const std::string& text);
  // The choice: the block gets the rows, then the screen pops.
  void handBack(const Records& chosen);

  // ---- requests ----
  // Downloads the table's changes; with loading the list shows its animation meanwhile.
  void fetchDataFromNet(bool loading);

 private:
  void initUI();
  void setNavigationBarHidden(bool hidden);
  void setSearchEnabled(bool enabled);
  void showRows();
  void refreshArrived(bool loading);
  void refreshFailed(bool loading);
  void showEmptyLook();
  void search(const std::string& text, bool onMainQueue);
  void loadMore();
  void rowChosen();
  void nextClicked();
  void confirmTransfer(const std::shared_ptr<PLMissionCompanysDBModel>& company);
  void sendTransfer(const std::shared_ptr<PLMissionCompanysDBModel>& company);
  void transferSent();

  std::string placeHolder_;
  std::int64_t type_ = 0;
  bool isTransfer_ = false;
  std::int64_t orderId_ = 0;
  std::int64_t approverId_ = 0;
  ResultBlock resultBlock_;
  bool built_ = false;
  // Numbers what changes the rows shown: a search answer counts only while it is the latest.
  std::uint64_t listSerial_ = 0;

  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<PLMissionBuilderSelectionHandle> handle_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
  std::shared_ptr<PLMissionEditSelectCopmpanyView> tableView_;
};
