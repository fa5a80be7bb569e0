#pragma once
// The batch chooser: the user's batches under a search header, the chosen one checked; a tapped
// row goes back to the opener's block and the chooser pops itself. Opening shows the list cached
// by the last full load at once, then asks the server. Batch type 0 lists the batches of online
// rectification in pages of 50; any other type lists the account's batches in one answer.
//
// Every request but a next page starts a new list generation, and clearing the search text starts
// one too: an answer of an older generation changes nothing but hides the indicator it showed,
// unless a newer request showed it since. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLChooseBactchViewController : public PLRootBackViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
 public:
  using Batch = std::shared_ptr<PLFetchCommonModel>;
  using ResultBlock = std::function<void(const Batch& batch)>;
  static constexpr double kRowHeight = 56;
  static constexpr double kSearchHeight = 80;
  static constexpr std::int64_t kPageSize = 50;
  // History types of the cached list.
  static constexpr std::int64_t kRectificationHistoryType = 10011;
  static constexpr std::int64_t kAccountHistoryType = 10014;

  PLChooseBactchViewController(Batch lastSelect, std::uint64_t batchType, ResultBlock result);
  static std::shared_ptr<PLChooseBactchViewController> initWithLastSelect(Batch lastSelect,
                                                                          std::uint64_t batchType,
                                                                          ResultBlock result);

  // The batches of an answer: the list under the batch type's key mapped to rows; nothing when
  // the key is missing or not a list.
  static std::optional<std::vector<Batch>> batchesOf(const os::Value& result,
                                                     std::uint64_t batchType);

  const Batch& selectModel() const { return selectModel_; }
  std::uint64_t batchType() const { return batchType_; }
  const std::vector<Batch>& batchArray() const { return batchArray_; }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel();
  ui::TableView& tableView() const { return *tableView_; }
  PLNavSearchFiledView& navSearchView() const { return *navSearchView_; }
  PLNoContentInfromationView& errorView() const { return *errorView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- search header ----
  void searchButtonDidClickedWithInfo(const std::string& text);
  void searchStringChanged(const std::string& text);
  void popClicked();

  // ---- loading ----
  void firstGetData();
  void getBatchDataIsNeedAnimation(bool animation, bool firstTime);
  void loadMoreData();
  std::optional<os::Value> loadHistory() const;
  void writeHistoryWithArray(const os::Value& array) const;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::optional<std::string>& searchField();
  std::int64_t historyType() const;
  void showBatches(const os::Value& result, bool firstTime);
  // The load-more footer when a list of batch type 0 filled a page, none otherwise.
  void setFooterForPage(size_t count);
  void endFooterRefreshing();

  Batch selectModel_;
  std::uint64_t batchType_ = 1;
  ResultBlock resultBlock_;
  std::vector<Batch> batchArray_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::uint64_t listGeneration_ = 0;
  std::uint64_t indicatorRequest_ = 0;
  std::uint64_t requestCount_ = 0;
};
