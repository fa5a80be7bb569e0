#pragma once
// The base of the screens built on a table controller: page analytics and the table and bar
// styling only (no page state for the toast, no empty-state view, no shake pop-up, no
// orientation answers of its own). Main thread only.
#include <string>

#include "platform/ui/TableViewController.h"

class PLRootTableViewController : public ui::TableViewController {
 public:
  explicit PLRootTableViewController(ui::TableViewStyle style = ui::TableViewStyle::Plain);
  ~PLRootTableViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void didReceiveMemoryWarning() override;

 private:
  std::string pageName();
};
