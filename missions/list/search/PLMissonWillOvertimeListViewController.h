#pragma once
// One of three lists of the user's missions that need attention, by vcType: 1 about to time out,
// 2 not processed yet, 3 reactivated by the customer. The home screens set vcType before it loads
// and push it with the tab bar hidden. Pages of 20 come from the home order service; a tapped row
// opens the mission detail. Main thread only.
#include <cstdint>
#include <memory>

#include "missions/list/service/PLHaveDoneListRequestModel.h"
#include "missions/list/views/PLMissionListTableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

class PLMissonWillOvertimeListViewController : public PLRootBackViewController {
 public:
  enum VcType : std::uint64_t {
    AboutToTimeOut = 1,
    NotProcessedYet = 2,
    ReactivatedByCustomer = 3
  };
  static constexpr std::int64_t kPageSize = 20;

  PLMissonWillOvertimeListViewController();
  ~PLMissonWillOvertimeListViewController() override;

  // ---- state ----
  std::uint64_t vcType() const { return vcType_; }
  void setVcType(std::uint64_t type) { vcType_ = type; }
  // The body, made on first read with the user's role text; its type and page are set per load.
  std::shared_ptr<PLHaveDoneListRequestModel> requestModel();
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> overTimeListHandle();
  std::uint64_t currentPage() const { return currentPage_; }
  std::shared_ptr<PLMissionListTableView> tableView();

  void viewDidLoad() override;

  // ---- requests ----
  // Page 1; `showLoading` shows the loading indicator.
  void loadData(bool showLoading);
  void loadMoreData(bool showLoading);
  // Sends the request of currentPage.
  void configData(bool showLoading);

 private:
  void initUI();
  void didLoad(const PLHomeOrderActiveOutTimeHandel::Rows& rows);
  void didFail(const std::optional<std::string>& message);

  std::uint64_t vcType_ = 0;
  std::shared_ptr<PLHaveDoneListRequestModel> requestModel_;
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> overTimeListHandle_;
  std::uint64_t currentPage_ = 0;
  std::shared_ptr<PLMissionListTableView> tableView_;
};
