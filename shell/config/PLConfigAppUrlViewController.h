#pragma once
// Lets a tester move the application to the test, pre-production or production back-end: a tap
// sets the shared HTTP manager's base address at once, stores it under PLAppURLConfigKey for the
// next launches, toasts the choice and pops. Nothing else changes: the user stays signed in. The
// rows' addresses come from the same Config settings the HTTP manager builds its base address
// from. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLConfigAppUrlViewController final : public PLRootBackViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate {
 public:
  PLConfigAppUrlViewController();

  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  // One row per environment: {"name", "address"} (the address shown).
  const std::vector<std::map<std::string, std::string>>& listDatas() const { return listDatas_; }
  // The base address applied for each row.
  const std::vector<std::string>& listUrl() const { return listUrl_; }
  int64_t currentSelectIndex() const { return currentSelectIndex_; }

  void viewDidLoad() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void chooseCurrentRow();

  std::shared_ptr<ui::TableView> listView_;
  std::vector<std::map<std::string, std::string>> listDatas_;
  std::vector<std::string> listUrl_;
  int64_t currentSelectIndex_ = 0;
};
