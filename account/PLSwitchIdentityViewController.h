#pragma once
// The organisation switch ("我的组织"): one row per organisation of the signed-in user. Choosing
// one makes it current on the device alone (name, code, role codes and role names of the session
// user), stores the user info, posts "com.switchCompany.notification.pelor" and returns; the
// server learns of it from the "currCompanyId" header of later requests. Created with a plain
// initialiser; registered in the class registry as "PLSwitchIdentityViewController". Main thread
// only.
#include <memory>

#include "ui/base/PLRootTableBackViewController.h"

class PLSwitchIdentityViewController final : public PLRootTableBackViewController {
 public:
  PLSwitchIdentityViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
};
