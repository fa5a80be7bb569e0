#pragma once
// The material library of the signed-in user's company: categories ("全部分类" first) in a
// chooser that slides up over the window, a search bar whose every change asks again, and the
// materials in pages of 50 with pull-to-refresh and load-more (shown while the last page was
// full). A search or a refresh starts again from page 1, and the answers of the requests it
// replaced are dropped; a failed page ends its control and takes its page number back. A tap on
// a material hands it to the delegate and pops. The opener sets the delegate and pushes it. Main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissonRequestModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/SearchController.h"
#include "platform/ui/TableView.h"
#include "quotes/PLMaterialModel.h"
#include "quotes/PLSubMaterialModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLSearchMaterialViewControllerDelegate {
 public:
  virtual ~PLSearchMaterialViewControllerDelegate() = default;
  virtual void selectMaterialModel(std::shared_ptr<PLSubMaterialModel> model) = 0;
};

class PLSearchMaterialViewController : public PLRootBackViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public ui::SearchResultsUpdating,
                                       public ui::SearchControllerDelegate {
 public:
  static constexpr int64_t kPageSize = 50;
  using Materials = std::vector<std::shared_ptr<PLSubMaterialModel>>;
  using Categories = std::vector<std::shared_ptr<PLMaterialModel>>;

  std::weak_ptr<PLSearchMaterialViewControllerDelegate> delegate;

  PLSearchMaterialViewController();
  ~PLSearchMaterialViewController() override;

  // The materials of a page answer (its "dataList"); none for any other shape.
  static Materials materialsOfPage(const os::Value& result);
  // The categories of an answer, "全部分类" first.
  static Categories categoriesOf(const os::Value& result);

  ui::TableView& tableView() const { return *tableView_; }
  // The category list while the chooser is open, else null.
  ui::TableView* typeTableView() const { return typeTableView_.get(); }
  ui::Label& typeLab() const { return *typeLab_; }
  const std::shared_ptr<ui::SearchController>& searchController() const {
    return searchController_;
  }
  const Materials& dataList() const { return dataList_; }
  const Categories& typeDataList() const { return typeDataList_; }
  const std::shared_ptr<PLMissonRequestModel>& model();
  PLMissionProcessHandle& missionProcessHandle();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  void loadData();
  void refreshData();
  void loadMoreData();
  void searchData();
  // Opens and closes the category chooser.
  void appearClick();
  void exitClick();

  void updateSearchResultsForSearchController(ui::SearchController& searchController) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // Which load a material answer belongs to.
  enum class Load { Page, Refresh, More, Search };
  void setupUI();
  void loadCategories();
  void loadMaterials(Load load);
  void materialsArrived(Load load, const os::Value& result);
  void materialsFailed(Load load);
  void setLoadMore(bool more);
  void chooseCategory(int64_t row);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::SearchController> searchController_;
  Materials dataList_;
  Categories typeDataList_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<ui::RefreshFooter> footer_;
  std::shared_ptr<ui::TableView> typeTableView_;
  std::shared_ptr<ui::View> BGView_;
  std::shared_ptr<ui::Label> typeLab_;
  std::optional<std::string> classify_;
  std::shared_ptr<PLMissonRequestModel> model_;
  // Raised by every search and refresh: answers of an older number are dropped.
  std::uint64_t materialGeneration_ = 0;
  std::uint64_t categoryGeneration_ = 0;
};
