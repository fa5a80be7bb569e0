#pragma once
// A controller whose view is a table of a given style, with the controller as the table's data
// source and delegate. The default data source has no rows; subclasses answer for their rows.
// Main thread only.
#include <memory>

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

namespace ui {

class TableViewController : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate {
 public:
  explicit TableViewController(TableViewStyle style = TableViewStyle::Plain);
  ~TableViewController() override;

  // The view, as a table (loaded on first use).
  std::shared_ptr<TableView> tableView();
  TableViewStyle tableViewStyle() const { return style_; }

  void loadView() override;

  int64_t numberOfRowsInSection(TableView& tableView, int64_t section) override;
  std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                       const IndexPath& indexPath) override;

 private:
  TableViewStyle style_;
};

}  // namespace ui
