#pragma once
// The signed-in user's basic information: name, phone, e-mail, account and, for builders'
// roles, the builder company; values masked. The phone and e-mail rows open their editors; an
// edited value shows in full until the screen is made again. Values are read once, at creation.
// Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLUserBasicInforViewController : public PLRootBackViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
 public:
  PLUserBasicInforViewController();
  ~PLUserBasicInforViewController() override;

  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::vector<std::string>& listTitles() const { return listTitles_; }
  const std::array<std::optional<std::string>, 5>& listDatas() const { return listDatas_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Shows the user record's current phone, unmasked, in row 1.
  void updatePhone();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<ui::TableView> listView_;
  std::vector<std::string> listTitles_;
  std::array<std::optional<std::string>, 5> listDatas_;
  os::ObserverBag observers_;
};
