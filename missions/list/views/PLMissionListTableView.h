#pragma once
// The table of every mission list: PLMissionListModel rows in PLMissionListCell rows, pull-down
// refresh and load-more, an optional selection mode with checkboxes, the overdue clocks and an
// empty-state footer. It is its own data source and delegate; cells are configured for the rows
// in view only, and nothing is requested per row. Make it with create(). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLMissionListModel.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLNoContentInfromationView.h"

// Posted (no object) whenever a checkbox of a table in selection mode changes.
inline constexpr const char* kPLMissionChoiceChangedNotification =
    "com.missionChoiceChanged.notification.pelor";

class PLMissionListTableView : public ui::TableView,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionListModel>>;
  using CellDidClick = std::function<void(const std::shared_ptr<PLMissionListModel>& model,
                                          PLMissionListTableView&)>;
  using Block = std::function<void()>;

  static constexpr double kDefaultRowHeight = 152;
  static constexpr double kSelectionExtraHeight = 28.5;

  // initWithFrame:style:shouldUpRefresh: the pull-down header is installed whatever the flag.
  static std::shared_ptr<PLMissionListTableView> create(const ui::Rect& frame,
                                                        ui::TableViewStyle style,
                                                        bool shouldUpRefresh);
  PLMissionListTableView(const ui::Rect& frame, ui::TableViewStyle style);
  ~PLMissionListTableView() override;

  // The list kind, copied into every cell (see PLMissionListCell::Kind).
  std::int64_t viewType() const { return viewType_; }
  void setViewType(std::int64_t type) { viewType_ = type; }
  const Rows& dataArray() const { return dataArray_; }
  // Replaces the rows, forgets their heights and reloads.
  void setDataArray(Rows rows);
  void setCellDidClick(CellDidClick block) { cellDidClick_ = std::move(block); }
  void setUpRefresh(Block block) { upRefresh_ = std::move(block); }
  void setDownRefresh(Block block) { downRefresh_ = std::move(block); }
  void setScrolledBlock(Block block) { scrolledBlock_ = std::move(block); }
  bool bShowCheckbox() const { return bShowCheckbox_; }
  void setBShowCheckbox(bool on) { bShowCheckbox_ = on; }
  std::vector<std::string>& selectedOrderArr() { return selectedOrderArr_; }
  const std::optional<ui::IndexPath>& lastSelIndexPath() const { return lastSelIndexPath_; }
  // The empty-state footer, made on first read with a zero frame.
  std::shared_ptr<PLNoContentInfromationView> noneView();
  // Mission id to the seconds since its clock started turning (0, 2, ... 10).
  const std::map<std::string, std::int64_t>& outTimeAnimationRepeatDic() const {
    return outTimeAnimationRepeatDic_;
  }

  // YES installs the load-more footer, NO removes it; a refreshing footer is stopped first.
  void resetMjBottom(bool show);
  // The footer's and the header's actions.
  void loadMoreData();
  void refreshAction();
  // The seconds elapsed for the mission's clock; its first call starts the count.
  std::int64_t handleOutTimeAnimationNum(const std::optional<std::string>& orderId);

  using ui::TableView::cellForRowAtIndexPath;
  using ui::TableView::numberOfRowsInSection;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

 private:
  void configure();
  double baseHeight(const PLMissionListModel& model) const;
  void checkboxChanged(bool selected, const std::optional<std::string>& orderId,
                       const ui::TableViewCell* cell);

  std::int64_t viewType_ = 0;
  Rows dataArray_;
  CellDidClick cellDidClick_;
  Block upRefresh_;
  Block downRefresh_;
  Block scrolledBlock_;
  bool bShowCheckbox_ = false;
  std::vector<std::string> selectedOrderArr_;
  std::optional<ui::IndexPath> lastSelIndexPath_;
  std::shared_ptr<PLNoContentInfromationView> noneView_;
  std::map<std::string, std::int64_t> outTimeAnimationRepeatDic_;
  // Base row heights by row number.
  std::map<std::string, double> heightCache_;
};
