#pragma once
// The result list of a project search: one row per project of filteredModelArray showing its
// name, and a no-data view as the table's footer while the list is empty. Its owner sets the list,
// reloads the table and, as the table's delegate, takes the row choices. Main thread only.
#include <memory>
#include <vector>

#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/ui/TableViewController.h"

class PLPropertySearchResultsViewController : public ui::TableViewController {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;

  const Rows& filteredModelArray() const { return filteredModelArray_; }
  // Also puts the no-data footer on or off; the owner reloads the table.
  void setFilteredModelArray(Rows rows);
  // Made on first use.
  const std::shared_ptr<ui::View>& noDataView();

  void viewDidLoad() override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  void updateFooter();

  Rows filteredModelArray_;
  std::shared_ptr<ui::View> noDataView_;
};
