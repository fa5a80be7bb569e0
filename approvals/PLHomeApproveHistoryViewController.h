#pragma once
// The approval history: the rows the signed-in approver has decided, twenty a page, each card
// stamped passed or refused; a tap opens the decision read-only. Kind 0 (VCType) lists problem
// transfers, any other settlement quotes. A failed page covers the screen with the failure
// placeholder, whose tap asks for the same page again; rows loaded before come back with the next
// success. Registered in the class registry as "PLHomeApproveHistoryViewController". Main thread
// only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/TableView.h"
#include "quotes/PLHomeApproveCommonModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeApproveHistoryViewController : public PLRootBackViewController {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomeApproveCommonModel>>;

  PLHomeApproveHistoryViewController();
  ~PLHomeApproveHistoryViewController() override;

  void viewDidLoad() override;

  // Set before the push.
  std::int64_t VCType() const { return VCType_; }
  void setVCType(std::int64_t type) { VCType_ = type; }

  // The load-more footer's action: the next page.
  virtual void loadMoreData();

  // Made on first use.
  const std::shared_ptr<ui::TableView>& tableView();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();
  const Rows& dataSource() const { return dataSource_; }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel() const { return requestModel_; }

 protected:
  virtual void setupUI();
  virtual void requestData(bool showIndicator);
  virtual void endLoadMore();

 private:
  class Table;

  void pageArrived(const Rows& rows, bool showIndicator);
  void pageFailed(const std::string& message, bool showIndicator);
  void openRow(const PLHomeApproveCommonModel& record);

  std::shared_ptr<ui::TableView> tableView_;
  std::int64_t VCType_ = 0;
  Rows dataSource_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  // The last page asked for failed: the next load more asks for it again rather than skip it.
  bool pageFailed_ = false;
  std::shared_ptr<Table> table_;
};
