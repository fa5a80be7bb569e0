#pragma once
// A table-based root screen with a back button that only pops (no loading dismissal, no flag,
// no bar line).
#include <string>

#include "ui/base/PLRootTableViewController.h"

class PLRootTableBackViewController : public PLRootTableViewController {
 public:
  explicit PLRootTableBackViewController(ui::TableViewStyle style = ui::TableViewStyle::Plain);
  ~PLRootTableBackViewController() override;

  void viewDidLoad() override;
  void didReceiveMemoryWarning() override;

  void initBarButton();
  virtual void popWhereFrom();
  void initBarButtonWithTitle(const std::string& text);
};
