#pragma once
// "查看复验清单": the recheck lists of a batch with their floors, construction company and state.
// A list's recheck button opens its problems ("toRecheckVC"); the lists load again whenever a
// recheck finished. Row heights follow the floors and company texts and are rebuilt on each
// load. Made from the storyboard "Main" under its class name, with batchId set. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "rectification/PLCheckRelistTableViewCell.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLCheckRelistViewController : public PLRootBackViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public PLCheckRelistCellDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;
  static constexpr const char* kFinishedNotification =
      "com.HaveFinishedRecheckListRecheck.notification.pelor";
  static constexpr double kBaseHeight = 122;

  PLCheckRelistViewController();
  ~PLCheckRelistViewController() override;

  std::int64_t batchId = 0;

  ui::TableView& tableView() const { return *tableView_; }
  const Rows& dataArray() const { return dataArray_; }
  const std::vector<double>& cellHeightArray() const { return cellHeightArray_; }
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  void viewDidLoad() override;
  void fetchData();
  void handleDataWithArray(const os::Value& lists);
  // The row height of a list with these floors and company texts.
  static double rowHeight(const PLFetchCommonModel& list);
  void toRecheckClickWithMenuId(std::int64_t menuId) override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  void updateEmptyState();

  std::shared_ptr<ui::TableView> tableView_;
  Rows dataArray_;
  std::vector<double> cellHeightArray_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::int64_t chosenMenuId_ = 0;
};
