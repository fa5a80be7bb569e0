#pragma once
// Every order of one room and every order of its owner, on two pages under a two-item menu:
// "房间全部报事" and "业主全部报事". Each page is a paged list with pull-to-refresh and load-more,
// its own request body and its own confirmed filter choice (statuses and "only mine"); the filter
// button opens PLPropertyFileFilterView for the page shown. A tapped order opens the mission
// detail, after removing any mission detail already on the stack.
//
// The mission detail and the room detail create it with the plain constructor, set roomID and
// phoneNumber, and push it. Registered under its class name. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "property_files/PLPropertyFileFilterView.h"
#include "property_files/PLPropertyFileReportRequestModel.h"
#include "property_files/PLPropertyOrderPagesView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPropertyAllReportsController : public PLRootBackViewController {
 public:
  static constexpr size_t kRoomPage = 0;
  static constexpr size_t kOwnerPage = 1;

  PLPropertyAllReportsController();
  ~PLPropertyAllReportsController() override;

  // ---- set by the opener ----
  bool ismissionSameRoom = false;
  std::int64_t roomID = 0;
  // One phone number, or several joined by ",".
  std::optional<std::string> phoneNumber;

  // ---- state ----
  // The nine status titles of the filter, in button order.
  static std::vector<std::string> statusTitles();
  // The status codes a status button (1 to 8) stands for.
  static std::vector<std::string> statusCodes(size_t button);
  // The choice a filter opens with when its page has none confirmed.
  static os::Value defaultChoice();

  std::int64_t selectedMenu() const;
  std::int64_t pageNumber(size_t page) const;
  std::shared_ptr<PLPropertyFileReportRequestModel> roomRequestModel();
  std::shared_ptr<PLPropertyFileReportRequestModel> ownerRequestModel();
  const std::optional<os::Value>& lastRoomDic() const { return lastRoomDic_; }
  const std::optional<os::Value>& lastOwnerDic() const { return lastOwnerDic_; }
  const std::shared_ptr<PLPropertyFileFilterView>& filterView() const { return filterView_; }
  const std::shared_ptr<ui::Button>& siftButton() const { return siftButton_; }
  const std::shared_ptr<PLMenuView>& topMeniuView() const { return topMeniuView_; }
  const std::shared_ptr<PLPropertyOrderPagesView>& scrollView() const { return scrollView_; }
  std::shared_ptr<PLMissionListTableView> roomTableView() const;
  std::shared_ptr<PLMissionListTableView> proprietorTableView() const;

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void filterClick();
  void filterViewDismiss();
  void didSelectTableViewCellWithTaskId(const std::shared_ptr<PLMissionListModel>& model);

  // ---- requests ----
  void configData();
  // YES the room page, NO the owner page.
  void loadData(bool room);
  void loadMoreData(bool room);
  void loadNetwork(bool room);
  void fetchRoomOrOwnerReportNetwork(std::int64_t page);

 private:
  void configUI();
  void buildMenu();
  void menuTapped(std::int64_t item);
  void offsetChanged();
  void confirm(const std::optional<os::Value>& choice);
  std::shared_ptr<PLPropertyFileReportRequestModel>& bodyOf(bool room);

  std::shared_ptr<PLPropertyFileReportRequestModel> roomRequestModel_;
  std::shared_ptr<PLPropertyFileReportRequestModel> ownerRequestModel_;
  std::optional<os::Value> lastRoomDic_;
  std::optional<os::Value> lastOwnerDic_;
  std::shared_ptr<PLPropertyFileFilterView> filterView_;
  bool isFirstLoad_ = false;
  std::shared_ptr<ui::Button> siftButton_;
  std::shared_ptr<PLMenuView> topMeniuView_;
  std::shared_ptr<PLPropertyOrderPagesView> scrollView_;
};
