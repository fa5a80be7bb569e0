#pragma once
// "我的任务", the task platform list: one card, "承接查验", under the heading "前介任务平台", which
// opens the check-acceptance task list. Opening it also refreshes the signed-in user's
// project-manager entries: each answer (the service's stored copy, then the server's) replaces
// them; a failure leaves them. Hides the navigation bar each time it appears. No screen opens it;
// registered in the class registry as "PLUIListViewController". Main thread only.
#include <memory>

#include "ui/base/PLRootTableBackViewController.h"

class PLUIHandle;

class PLUIListViewController final : public PLRootTableBackViewController {
 public:
  PLUIListViewController();
  ~PLUIListViewController() override;

  const std::shared_ptr<PLUIHandle>& handle();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void loadData();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<PLUIHandle> handle_;
};
