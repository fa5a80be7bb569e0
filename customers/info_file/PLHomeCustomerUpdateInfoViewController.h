#pragma once
// The customer-update detail: the change-log entries of a progress report, one row per customer
// with the time of the change and the tags it changed. Created in code, given the entries and
// pushed. Main thread only.
#include <memory>
#include <vector>

#include "customers/portrait/PLCustomerVisitUpdateModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeCustomerUpdateInfoViewController : public PLRootBackViewController,
                                               public ui::TableViewDataSource {
 public:
  using Entries = std::vector<std::shared_ptr<PLCustomerVisitUpdateModel>>;

  PLHomeCustomerUpdateInfoViewController();
  ~PLHomeCustomerUpdateInfoViewController() override;

  const Entries& tagArray() const { return tagArray_; }
  void setTagArray(Entries entries);
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  Entries tagArray_;
  std::shared_ptr<ui::TableView> tableView_;
};
