#pragma once
// The engineer ranking board: three filters (indicator, scope, period) over a table whose first
// row shows the champion and the signed-in engineer's own standing and whose other rows are the
// ranked engineers, twenty a page. A heart likes an engineer at once (the request follows); the
// own heart and the own likes open the like list. Once a week the first opening greets the user
// with the champion. A more menu shares the own standing or explains the indicators. Head images
// come from the Files folder or are loaded for visible rows only. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/ranking/PLRankListPopverView.h"
#include "workbench/ranking/PLRankingListHandle.h"

class PLRankListCommonCell;
class PLRankListTopCell;

class PLRankingListHomeViewController : public PLRootBackViewController,
                                        public PLRanklistIconReloadDelegate,
                                        public PLPopViewDelegate {
 public:
  PLRankingListHomeViewController();
  ~PLRankingListHomeViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Loads the current page for the filters shown; animated shows the loading indicator.
  void fetchRankingListWithAnimation(bool animated);
  void loadMoreData();
  // The filter buttons (tags 100, 101, 102).
  void rankTypeClick();
  void areaTypeClick();
  void listTypeClick();
  void didTapShadowView() override;
  // Likes the entry of a table row.
  void requestEngineerLandAddByindex(int64_t row);
  void rankListReloadIconImageWithIndexPath(const ui::IndexPath& indexPath,
                                            const ui::ImagePtr& image) override;

  // What the screen shows and holds, for its tests.
  const std::vector<std::string>& showArray() const { return showArray_; }
  const std::vector<std::shared_ptr<PLRankingListCommonModel>>& rankListArray() const {
    return rankListArray_;
  }
  const std::shared_ptr<PLRankingListHandle>& handle();
  const std::shared_ptr<PLRankingListRequestModel>& requestModel();
  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& rightButton() const { return *rightButton_; }
  // The filter buttons, indicator, scope and period.
  ui::Button& filterButton(int index) const {
    return *filterButtons_.at(static_cast<size_t>(index));
  }
  ui::Label& rankLabel() const { return *rankLabel_; }
  ui::Label& areaLabel() const { return *areaLabel_; }
  ui::Label& listLabel() const { return *listLabel_; }
  const std::shared_ptr<PLRankListPopverView>& popView() const { return popView_; }
  bool showChampionView() const { return showChampionView_; }

 private:
  class Table;
  friend class Table;

  void judgeRankingData();
  void configUI();
  void buildFilterBar();
  void segmentViewItemsClick(int64_t tag);
  void chooseFilter(int64_t tag, int64_t index);
  void poperViewShow();
  void popChampionShowView();
  void presentExplanation();
  void openLikeList(int64_t rankId);
  void setAllTriangles(const std::string& image);
  void configTopCell(PLRankListTopCell& cell);
  void configEntryCell(PLRankListCommonCell& cell, int64_t row);
  // The head image by the rule: placeholder, cache, Files folder, else a load (when `load`).
  ui::ImagePtr headImage(const PLRankingListCommonModel& entry, const ui::IndexPath& indexPath,
                         bool load);
  bool isWeekly() const;
  void pageLoaded(const std::optional<PLRankingListHandle::Entries>& entries, bool animated);

  std::map<std::string, std::vector<std::string>> typeDictionary_;
  std::vector<std::string> showArray_;
  std::map<std::string, int64_t> selectedStateDic_;
  bool showChampionView_ = false;
  std::shared_ptr<ui::Label> rankLabel_, areaLabel_, listLabel_;
  std::shared_ptr<ui::ImageView> rankTrangle_, areaTrangle_, listTrangle_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> siftView_;
  std::shared_ptr<PLRankListPopverView> popView_;
  std::shared_ptr<ui::Button> rightButton_;
  std::vector<std::string> stateArray_{"0", "0", "0"};
  int64_t lastTag_ = 0;
  std::shared_ptr<PLRankingListHandle> handle_;
  std::shared_ptr<PLRankingListRequestModel> requestModel_;
  std::vector<std::shared_ptr<PLRankingListCommonModel>> rankListArray_;
  std::vector<std::shared_ptr<ui::Button>> filterButtons_;
  std::shared_ptr<ui::PopupPresenter> presenter_;
  std::shared_ptr<Table> table_;
};
