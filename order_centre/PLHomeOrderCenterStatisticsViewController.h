#pragma once
// What the accumulated and the monthly grab statistics share: the project bar (one tab, shown
// with two or more projects) with its drop-down, and the per-engineer figures of the chosen
// project as a small sheet: a header row of six titles, a frozen column of engineer names and a
// grid of five figures per engineer whose rows scroll with the names. The figures are requested
// with the kind's request type; a new request drops the answer of the one it supersedes. The
// opener sets `projectArray` before the view loads. `viewWillAppear` only closes the drop-down
// and clears the tab, because the statistics page sends it on every scroll step. Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "order_centre/PLHomeScambleRankListSiftView.h"
#include "order_centre/PLOrderCenterListRoomProjectModel.h"
#include "order_centre/PLOrderCenterStatisticsTotalModel.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeOrderCenterStatisticsViewController : public PLRootBackViewController {
 public:
  using Projects = std::vector<std::shared_ptr<PLOrderCenterListRoomProjectModel>>;
  using Rows = std::vector<std::shared_ptr<PLOrderCenterStatisticsTotalModel>>;

  ~PLHomeOrderCenterStatisticsViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  const Projects& projectArray() const { return projectArray_; }
  void setProjectArray(Projects projects) { projectArray_ = std::move(projects); }
  PLScrambleListShiftView& siftNavBar();
  const std::shared_ptr<PLHomeScambleRankListSiftView>& siftView() const { return siftView_; }
  const std::shared_ptr<PLOrderCenterListRoomProjectModel>& currentSelectPromectModel() const {
    return currentSelectPromectModel_;
  }
  const Rows& orderDataArrary() const { return orderDataArrary_; }
  const std::optional<std::vector<std::string>>& orderTopDataArrary() const {
    return orderTopDataArrary_;
  }
  int64_t currentOpenRow() const { return currentOpenRow_; }
  ui::CollectionView& orderCollectionView() const { return *orderCollectionView_; }
  ui::CollectionView& orderTopCollectionView() const { return *orderTopCollectionView_; }
  ui::TableView& orderLeftTableView() const { return *orderLeftTableView_; }

  // Requests the figures of the chosen project.
  void loadStatistics();

 protected:
  // The kind: the order-centre request type and the period word sent with it.
  PLHomeOrderCenterStatisticsViewController(std::int64_t requestType, std::string topType);

 private:
  class Source;
  friend class Source;

  void setupUI();
  void setupHeaderTitles();
  void showProjectDropDown(int64_t index);
  void didChooseProject(int64_t index);
  // Keeps the rows of the names and of the grid side by side.
  void linkScrolling(ui::ScrollView& scrollView);
  void showSatisfactionExplanation(const ui::IndexPath& item);

  std::int64_t requestType_;
  std::string topType_;
  std::shared_ptr<PLScrambleListShiftView> siftNavBar_;
  std::shared_ptr<PLHomeScambleRankListSiftView> siftView_;
  Projects projectArray_;
  std::shared_ptr<PLOrderCenterListRoomProjectModel> currentSelectPromectModel_;
  Rows orderDataArrary_;
  std::optional<std::vector<std::string>> orderTopDataArrary_;
  int64_t currentOpenRow_ = 0;
  std::shared_ptr<ui::CollectionView> orderCollectionView_;
  std::shared_ptr<ui::CollectionView> orderTopCollectionView_;
  std::shared_ptr<ui::TableView> orderLeftTableView_;
  std::shared_ptr<Source> source_;
  // Counts the requests; only the answer of the latest one is applied.
  std::uint64_t statisticsRequest_ = 0;
};
