#pragma once
// The workbench, the second tab of the signed-in shell: a header (greeting by the hour, the
// current organisation, the head image, the help-course banner) over the enterprise's function
// items in up to four sections ("验房通", "查验通", "维修通", "运营平台", in that order). A tap on
// an item routes by the item's name and the user's role codes to its feature screen, pushed with
// the tab bar hidden, or to a toast. Every appearance reloads the function list, the project
// managers and the count of quotes waiting for approval; a load supersedes the answers of the
// loads before it. The organisation switch and the head-image change rebuild the table and
// header. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/Window.h"
#include "ui/base/PLRootTableBackViewController.h"
#include "workbench/PLWorkBenchTableViewCell.h"
#include "workbench/home/PLAppFuncListModel.h"

class PLUIHandle;

class PLWorkBenchViewController : public PLRootTableBackViewController,
                                  public PLWorkBenchTableViewCellCellDelegate {
 public:
  // One section: its title and its (non-empty) items in the server's order.
  struct Section {
    std::string sectionTitle;
    std::vector<std::shared_ptr<PLAppFuncListModel>> data;
  };

  PLWorkBenchViewController();
  ~PLWorkBenchViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  // A new grouped table with the header built from the current user, as the screen's table.
  void setupUI();
  // Ends the pull-to-refresh, asks the message centre to refresh, then loadData.
  void setHomeData();
  // The project managers and the function list (then the waiting count), at once.
  void loadData();
  // The items with `isShow` set, grouped under the four titles in their fixed order.
  static std::vector<Section> groupAction(
      const std::vector<std::shared_ptr<PLAppFuncListModel>>& items);
  // Routes a tapped item.
  void getSelectModel(const std::shared_ptr<PLAppFuncListModel>& model) override;

  void compnayViewClick();
  void iconImgViewClick();
  void bannerImgViewClick();

  const std::vector<Section>& dataArr() const { return dataArr_; }
  std::shared_ptr<PLUIHandle> handle();
  ui::View& noDataView();
  // The floating test-environment badge (nullptr before the first appearance).
  const std::shared_ptr<ui::Window>& badgeWindow() const { return badgeWindow_; }

  // Table data source and delegate.
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;

  // Whether the API base URL in use is exactly the production one.
  static bool isProductionBaseUrl();
  // The back-end host of the pages that follow the environment: production or test.
  static std::string pageHost();

 private:
  std::shared_ptr<ui::View> makeHeader();
  void pushFeature(std::shared_ptr<ui::ViewController> controller);
  void openPageAddress(bool dashboard);
  void addEnvironmentBadge();

  bool firstAppear_ = false;
  std::vector<Section> dataArr_;
  std::shared_ptr<PLUIHandle> handle_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<ui::Window> badgeWindow_;
  // Each loadData takes the next number; answers of an earlier one are dropped.
  std::uint64_t loadGeneration_ = 0;
  os::ObserverBag observers_;
};
