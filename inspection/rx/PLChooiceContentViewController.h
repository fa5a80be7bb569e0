#pragma once
// The choice of a discipline and check item of the current second-line batch, for a problem
// outside the preset standards: the disciplines in a left column, the items of the selected one
// in a right column, the batch's recent choices above them (collapsible) and a search over both.
// A choice goes to the delegate; one made from the columns or the search also goes first into the
// batch's recent choices. The screen goes back after every choice.
//
// The lists come from the batch control (`completeMajor`, `completeItem`), which the form fills
// in the background: a screen opened before the disciplines arrived shows its empty state until
// reloadRightTable brings them. Searching matches in the background; a result for a text that was
// changed meanwhile is dropped. Main thread only, except reloadRightTable.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SearchController.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"

class PLChooiceContentViewControllerDelegate {
 public:
  virtual ~PLChooiceContentViewControllerDelegate() = default;
  // The chosen discipline and item.
  virtual void getMajorName(const std::string& majorName, const std::string& itemName) = 0;
};

class PLChooiceContentViewController : public PLRootBackViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public ui::SearchControllerDelegate,
                                       public ui::SearchResultsUpdating {
 public:
  using MajorItems = PLRXBatchControl::MajorItems;
  using QueueProvider = std::function<std::shared_ptr<os::DispatchQueue>()>;
  // One discipline of a search result: all its items when its name matched, else the matching
  // ones.
  struct SearchSection {
    std::shared_ptr<PLRXCkaAllMajorItem> major;
    MajorItems items;
    bool isOpen = false;
  };

  static constexpr const char* kHistoryFormat = "%ld-majorItem";
  static constexpr std::size_t kHistoryMaximum = 5;
  static constexpr double kRowHeight = 50;
  static constexpr double kSearchBarHeight = 56;
  static constexpr double kCollapsedTop = 166;

  PLChooiceContentViewController();
  ~PLChooiceContentViewController() override;

  // Whether `text` holds the characters of `typed` in order, anything between them (UTF-16
  // units, case-sensitive; "*" and "?" are plain characters). An empty `typed` matches all.
  static bool matchesTyped(const std::string& text, const std::string& typed);
  // The recent-choice key of the current batch.
  static std::string historyKey();
  // The empty-list footer of the choice screens: the picture "no_content" over the text, laid
  // out for the list's width and height.
  static std::shared_ptr<ui::View> makeNoDataView(const std::string& text);
  static void layoutNoDataView(ui::View& view, double width, double height);
  // Where searches run; the global queue unless replaced (tests).
  static void setSearchQueueProvider(QueueProvider provider);

  // ---- set by the opener ----
  void setDelegate(std::weak_ptr<PLChooiceContentViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  void setMajorName(std::optional<std::string> name) { majorName_ = std::move(name); }
  void setItemName(std::optional<std::string> name) { itemName_ = std::move(name); }

  // ---- state ----
  const MajorItems& dataAry() const { return dataAry_; }
  const MajorItems& subcategories() const { return subcategories_; }
  const std::vector<SearchSection>& searchList() const { return searchList_; }
  const std::vector<std::string>& recentChoices() const { return recent_; }
  std::int64_t selectNum() const { return selectNum_; }
  const std::shared_ptr<ui::TableView>& topTableV() const { return topTableV_; }
  const std::shared_ptr<ui::TableView>& leftTableV() const { return leftTableV_; }
  const std::shared_ptr<ui::TableView>& rightTableV() const { return rightTableV_; }
  const std::shared_ptr<ui::TableView>& searchTableV() const { return searchTableV_; }
  const std::shared_ptr<ui::Button>& telescopingBtn() const { return telescopingBtn_; }
  const std::shared_ptr<ui::View>& noDataView() const { return noDataView_; }
  const std::shared_ptr<ui::SearchController>& searchController();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  // Rebuilds the items of every discipline and the right column from the control's lists. Any
  // thread: the work is done on the main queue.
  void reloadRightTable();
  void telescopingClick();
  void updateSearchResultsForSearchController(ui::SearchController& searchController) override;

  // ---- the tables ----
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<ui::TableView> makeTable(ui::TableViewStyle style);
  std::shared_ptr<ui::View> topHeader();
  std::shared_ptr<ui::View> topFooter();
  void showColumns(bool shown);
  void rebuildItems();
  void setSubData();
  void selectDiscipline();
  void layoutTables();
  double topHeight() const;
  double columnsTop() const;
  void choose(const std::string& major, const std::string& item, bool remember);
  void showSearch(std::uint64_t generation, std::string key, std::vector<SearchSection> sections);
  void toggleSection(int64_t section, bool open);

  std::weak_ptr<PLChooiceContentViewControllerDelegate> delegate_;
  std::optional<std::string> majorName_;
  std::optional<std::string> itemName_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  MajorItems dataAry_;
  std::vector<MajorItems> itemsOf_;  // the items of each discipline of dataAry_, for the search
  MajorItems subcategories_;
  std::vector<SearchSection> searchList_;
  std::string searchKey_;  // the cleaned text searchList_ was found for
  std::uint64_t searchGeneration_ = 0;
  std::vector<std::string> recent_;
  std::int64_t selectNum_ = 0;
  std::optional<std::int64_t> selIndexPath_;
  bool scrolledToChoice_ = false;

  std::shared_ptr<ui::SearchController> searchController_;
  std::shared_ptr<ui::TableView> topTableV_;
  std::shared_ptr<ui::TableView> leftTableV_;
  std::shared_ptr<ui::TableView> rightTableV_;
  std::shared_ptr<ui::TableView> searchTableV_;
  std::shared_ptr<ui::Button> telescopingBtn_;
  std::shared_ptr<ui::View> noDataView_;
};
