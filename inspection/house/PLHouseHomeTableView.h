#pragma once
// The list of house-inspection batches, grouped by batch, with each batch building's sync state
// (to download, waiting, running with a percentage, ready to update or to upload); in its order
// mode the list of rectification orders of one tab, with a bottom bar of batch actions. It decides
// nothing about syncing: it reports taps to its delegate and draws what its owner gives it (the
// groups, the waiting list and the progress of the one building under way). Cells are configured
// for the visible rows only. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "rectification/PLFetchCommonModel.h"
#include "storage/db/house/PLBaseInfoModel.h"

// Every operation is optional: the view sends only those that are set.
class PLHouseHomeTableViewDelegate {
 public:
  virtual ~PLHouseHomeTableViewDelegate() = default;
  // An order was tapped: (tab, section).
  std::function<void(int64_t type, int64_t index)> tableViewDidSelectWithType;
  // A downloaded batch building was tapped; its recordType is set from the view's type.
  std::function<void(const std::shared_ptr<PLBaseInfoModel>& model)>
      houseTableViewDidSelectWithModel;
  // A bottom-bar button: 100 batch repair, 101 dispatch, 102 batch recheck.
  std::function<void(int64_t tag)> bottomButtonClickWithTag;
  // The action area of a batch building was tapped (download, upload or update it).
  std::function<void(const std::shared_ptr<PLBaseInfoModel>& model)> touchTask;
  // The list was pulled: (viewType, type).
  std::function<void(int64_t viewType, int64_t itemType)> tableViewRefreshActionWithViewType;
};

class PLHouseHomeTableView : public ui::View,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  using Group = std::vector<std::shared_ptr<PLBaseInfoModel>>;
  static constexpr double kBarHeight = 56;

  PLHouseHomeTableView() = default;
  explicit PLHouseHomeTableView(const ui::Rect& frame) : ui::View(frame) {}

  // 0 batch mode, 1 order mode.
  std::uint64_t viewType = 0;
  // Batch mode: 0 formal delivery, 1 site opening, anything else simulated acceptance. Order
  // mode: the tab, 0 to rectify, 1 to recheck, 2 passed.
  int64_t type = 0;
  // Order mode: the tab whose bottom bar is shown.
  std::uint64_t roleType = 0;
  // Order mode: a repair worker gets no dispatch button.
  bool isWorker = false;
  std::weak_ptr<PLHouseHomeTableViewDelegate> delegate;
  std::vector<Group> batchArray;
  std::vector<std::shared_ptr<PLFetchCommonModel>> orderList;
  std::vector<std::string> waitingArray;
  // The last progress report: the building under way (none once a finished 100 was drawn), its
  // progress, its kind ("1" download, "2" upload, "3" update) and whether it ended.
  std::optional<std::string> refreshID;
  std::uint64_t progress = 0;
  std::string operationType;
  bool isfinished = false;
  // The last material report of an online room-check upload: materials in all and sent.
  std::int64_t totalCount = 0;
  std::int64_t uploadedCount = 0;

  // Builds the view; call once after setting viewType, type and delegate (and, in order mode,
  // roleType and isWorker).
  void setupUI();
  // Stores a progress report, reloads and lays the table out at once.
  void reloadDataWithbatchBuildingID(const std::optional<std::string>& batchBuildingId,
                                     std::uint64_t progress, const std::string& operateType,
                                     bool isFinished);

  // Stores a material report and reloads; the progress stays as the last progress report left it.
  void reloadDataWithbatchBuildingID(const std::optional<std::string>& batchBuildingId,
                                     std::int64_t totalCount, std::int64_t uploadedCount,
                                     const std::string& operateType, bool isFinished);

  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> bottomView();
  std::shared_ptr<ui::Button> batchRepairBtn();
  std::shared_ptr<ui::Button> sendOrderBtn();
  std::shared_ptr<ui::Button> batchRecheckBtn();
  std::shared_ptr<ui::View> noDataView();

  // Reactions.
  void refreshAction();
  void btnClick(ui::Button& button);
  void btnBackViewTap(const std::string& batchBuildingId);
  void modifyUploadAnimationWithModel(const std::shared_ptr<PLBaseInfoModel>& model);

  // The height of an order's row.
  static double orderRowHeight(const PLFetchCommonModel& order, int64_t tab);

  void layoutSubviews() override;

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // The bar belongs to tab 0 with role 0 and to tab 1 with role 1, in order mode only.
  bool hasBottomBar() const;
  bool isEmpty() const;
  void applyEmptyState();
  std::shared_ptr<ui::TableViewCell> batchCell(ui::TableView& tableView,
                                               const ui::IndexPath& indexPath);
  std::shared_ptr<ui::TableViewCell> orderCell(ui::TableView& tableView,
                                               const ui::IndexPath& indexPath);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> batchRepairBtn_;
  std::shared_ptr<ui::Button> sendOrderBtn_;
  std::shared_ptr<ui::Button> batchRecheckBtn_;
  std::shared_ptr<ui::View> noDataView_;
  bool barShown_ = false;
};
