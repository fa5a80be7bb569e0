#pragma once
// The repair and the complaint orders of one room (choosing, showState 0) or of one saved
// customer visit (viewing, any other showState), on two pages under the menu "维修" / "投诉".
// Choosing puts checkboxes on the rows and a bottom button "确认已选（n）"; up to 5 orders across
// both pages are handed back through confirmChoiceClickedBlock, repairs first, each in the order
// chosen. A tapped row opens the mission detail. The opener creates it with the plain
// constructor, sets roomId or visitCustId, showState and the block, and pushes it; the block
// closes it. Each page has its own order service and page number. Registered under its class
// name. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "property_files/PLPropertyFileReportRequestModel.h"
#include "property_files/PLPropertyOrderPagesView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPropertyRepairAndComplaintsController : public PLRootBackViewController {
 public:
  static constexpr size_t kRepairPage = 0;
  static constexpr size_t kComplaintPage = 1;
  static constexpr size_t kMostChosen = 5;
  using ConfirmBlock = std::function<void(const std::string& orderIds, std::uint64_t count)>;

  PLPropertyRepairAndComplaintsController();
  ~PLPropertyRepairAndComplaintsController() override;

  // ---- set by the opener ----
  std::optional<std::string> roomId;
  std::optional<std::string> visitCustId;
  std::uint64_t showState = 0;
  ConfirmBlock confirmChoiceClickedBlock;

  // ---- state ----
  std::int64_t selectedMenu() const;
  std::int64_t pageNumber(size_t page) const;
  std::shared_ptr<PLPropertyFileReportRequestModel> requestModel(size_t page);
  const std::shared_ptr<PLMenuView>& topMeniuView() const { return topMeniuView_; }
  const std::shared_ptr<PLPropertyOrderPagesView>& scrollView() const { return scrollView_; }
  std::shared_ptr<PLMissionListTableView> repairListTableView() const;
  std::shared_ptr<PLMissionListTableView> complaintsListTableView() const;
  // Made on first use (choosing only).
  std::shared_ptr<ui::Button> confirmChoiceBtn();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void processMissionChoiceChange();
  void confirmChoiceBtnClicked();
  void didSelectTableViewCellWithTaskId(const std::shared_ptr<PLMissionListModel>& model);

  // ---- requests ----
  void configData();
  void configDataWithReprotType(size_t page);
  void loadMoreDataWithReportType(size_t page);
  void loadDataWithReprotType(size_t page);

 private:
  void configUI();
  void buildMenu();
  void drawConfirmButton(size_t total);

  std::shared_ptr<PLPropertyFileReportRequestModel> repairRequestModel_;
  std::shared_ptr<PLPropertyFileReportRequestModel> complaintsRequestModel_;
  bool isFirstLoad_ = false;
  std::shared_ptr<PLMenuView> topMeniuView_;
  std::shared_ptr<PLPropertyOrderPagesView> scrollView_;
  std::shared_ptr<ui::Button> confirmChoiceBtn_;
  os::ObserverBag choiceObserver_;
};
