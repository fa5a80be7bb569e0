#pragma once
// The earlier not-received records of a room ("暂不收楼记录"), read-only, in the order the opener
// hands them (newest first). Made in code. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLNotReceiveRecordViewController : public PLRootBackViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  // The label of a reason code; other values as stored, "无" for none.
  static std::string reasonLabel(const std::optional<std::string>& code);

  std::vector<std::shared_ptr<PLUnacceptedReasonModel>> historyArray;

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::vector<std::string>& heightArray() const { return heightArray_; }

  void viewDidLoad() override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  void setupUI();

  std::shared_ptr<ui::TableView> tableView_;
  std::vector<std::string> heightArray_;
};
