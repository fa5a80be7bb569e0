#pragma once
// The full-screen chooser of one person: a property engineer (types 1 and 4), a builder's
// engineer or worker (2), an approver (3, loaded here by appovalMenRequest when the caller asks),
// a repair worker to whom rectification problems are dispatched (5) or the approver of an
// approval step (6). The caller sets the properties, hands over every candidate and pushes it; a
// search field over the list narrows the rows as the user types, and a tap hands the row back
// through `resultBack` and pops. Type 5 first asks, dispatches the problems and hands the row
// back only when the dispatch succeeded. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/ui/TableView.h"
#include "property_files/PLPropertyHistorySearchView.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLMissionEnginnerSelectionViewController : public PLRootBackViewController,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  using Row = std::shared_ptr<PLMissionPropertyInfoModel>;
  using Rows = std::vector<Row>;

  static constexpr std::int64_t kHistoryType = 10015;
  // A key shows at most this many matches; an empty key shows every candidate.
  static constexpr std::size_t kSearchLimit = 50;

  PLMissionEnginnerSelectionViewController();
  ~PLMissionEnginnerSelectionViewController() override;

  // ---- set by the caller before the push ----
  std::int64_t type = 0;
  // The current choice: compared with `email` in type 3, with `pelorEngineerId` otherwise.
  std::optional<std::string> engineerId;
  // Gets the chosen row, or nil for a tap on the current choice (types 2 and 4).
  std::function<void(const Row& choice)> resultBack;
  // The empty list's text; read when that placeholder is first made.
  std::optional<std::string> noDateText;
  std::optional<std::string> orderId;  // whose approvers appovalMenRequest loads
  // Type 5: the orders to dispatch (ids joined by ","), their batch, or else the caller's body.
  std::optional<std::string> orderIds;
  std::int64_t batchId = 0;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel;
  std::int64_t problemSum = 0;  // shown in the confirmation

  const Rows& sendDataArray() const { return sendDataArray_; }
  // Every candidate: shown in full and reloaded, also while the screen is up.
  void setSendDataArray(Rows rows);
  const Rows& selectArray() const { return selectArray_; }

  // ---- views, each made on first read ----
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLNoContentInfromationView> noDataView();
  std::shared_ptr<PLNoContentInfromationView> noView();
  std::shared_ptr<PLNoContentInfromationView> wrongView();
  std::shared_ptr<PLPropertyHistorySearchView> historyView();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchStringChanged(const std::string& text);
  void showSearchKeyHistoryView();
  void popClicked();
  // noDataView while there is no candidate; noView while candidates exist but none matches.
  void judgeNoDataViewShowState();

  // Loads the approvers of `orderId` into the list; a failure shows wrongView, whose tap retries.
  void appovalMenRequest();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

  // The texts a row shows and is searched by, and whether it carries the check mark.
  std::string rowText(const PLMissionPropertyInfoModel& row) const;
  std::string searchText(const PLMissionPropertyInfoModel& row) const;
  bool isMarked(const PLMissionPropertyInfoModel& row) const;

 private:
  void initUI();
  void hideNavigationBar();
  void showHistoryView();
  void confirmDispatch(const Row& row);
  void dispatchTo(const Row& row);
  void finishWith(const Row& choice);
  std::shared_ptr<PLNoContentInfromationView> makePlaceholder(const char* image,
                                                              const std::string& text);

  Rows sendDataArray_;
  Rows selectArray_;
  std::shared_ptr<PLNavSearchFiledDelegate> barDelegate_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNoContentInfromationView> noDataView_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
  std::shared_ptr<PLNoContentInfromationView> wrongView_;
  std::shared_ptr<PLPropertyHistorySearchView> historyView_;
};
