#pragma once
// The grab ranking: the engineers of one project ranked by the orders they grabbed, accumulated
// or for the month, with the signed-in engineer's own place on a card above the list. It loads
// the engineer's projects once, picks the first and loads its accumulated ranking; the filter
// strip's kind tab and (with two or more projects) project tab drop a list of choices down under
// the strip, and every choice reloads the whole ranking.
//
// A filter choice or a retry supersedes the unanswered ranking request: such an answer changes
// nothing and shows nothing. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "order_centre/PLHomeScambleRankListSiftView.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "order_centre/PLOrderCenterListRoomProjectModel.h"
#include "order_centre/PLOrderCenterScrambleRankingResultModel.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "order_centre/ScrambleListHeaderView.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"

class PLHomeScrambleListViewController : public PLRootViewController {
 public:
  using Rankings = std::vector<std::shared_ptr<PLOrderCenterScrambleRankingResultModel>>;
  using Projects = std::vector<std::shared_ptr<PLOrderCenterListRoomProjectModel>>;

  PLHomeScrambleListViewController();
  ~PLHomeScrambleListViewController() override;

  void viewDidLoad() override;

  // Reloads the ranking of the chosen project; nothing before a project was chosen.
  void loadNetworkDataWithIsAnamation(bool isAnimation);
  // The same ranking request as a reload, without the loading indicator.
  void loadMoreData();

  const std::vector<std::string>& cellImagesArrary() const { return cellImagesArrary_; }
  PLScrambleListShiftView& siftNavBar() const { return *siftNavBar_; }
  const Rankings& listDataArray() const { return listDataArray_; }
  // The engineer's projects as loaded here; the order centre hands them to the statistics page.
  const Projects& listProjectArray() const { return listProjectArray_; }
  const std::shared_ptr<PLOrderCenterListRoomProjectModel>& currentSelectProjectModel() const {
    return currentSelectProjectModel_;
  }
  const std::shared_ptr<PLOrderCenterListRequestModel>& requestModel();
  ui::TableView& listTableView() const { return *listTableView_; }
  ScrambleListHeaderView& listHeaderView() const { return *listHeaderView_; }
  const std::shared_ptr<PLHomeScambleRankListSiftView>& siftView() const { return siftView_; }
  // The order centre clears it after removing the open drop-down from the window.
  void setSiftView(std::shared_ptr<PLHomeScambleRankListSiftView> view) {
    siftView_ = std::move(view);
  }
  const std::array<int64_t, 2>& siftLastIndex() const { return siftLastIndex_; }
  int64_t currentOpenRow() const { return currentOpenRow_; }

 private:
  class Table;

  void setupUI();
  void loadFilterProjects();
  void requestRanking(bool isAnimation);
  void rankingLoaded(bool isAnimation, Rankings rows);
  void rankingFailed(bool isAnimation, const std::optional<std::string>& message);
  void fillOwnPlace();
  void stripTapped(int64_t index, bool opened);
  void openFilter(int64_t index);
  void didSelectFilterItem(int64_t index);
  void closeFilter();

  std::vector<std::string> cellImagesArrary_;
  std::shared_ptr<PLScrambleListShiftView> siftNavBar_;
  Rankings listDataArray_;
  Projects listProjectArray_;
  std::shared_ptr<PLOrderCenterListRoomProjectModel> currentSelectProjectModel_;
  std::shared_ptr<PLOrderCenterListRequestModel> requestModel_;
  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<ScrambleListHeaderView> listHeaderView_;
  std::shared_ptr<PLHomeScambleRankListSiftView> siftView_;
  std::array<int64_t, 2> siftLastIndex_{0, 0};
  int64_t currentOpenRow_ = -1;
  std::shared_ptr<Table> table_;
  // Bumped by every ranking request; an answer counts only under the number it was sent with.
  std::uint64_t rankingGeneration_ = 0;
};
