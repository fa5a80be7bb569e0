#pragma once
// The re-check history "历史复核记录" of one check-acceptance problem: its on-site review records,
// read once from the open batch's database, those saved on the device and not yet synchronised
// (modification time 0) first. Reads only. The opener sets model and pushes it. Registered as
// "PLUIHistoricalViewController". Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLUIHistoricalViewController : public PLRootBackViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
 public:
  using Records = std::vector<std::shared_ptr<PLCkaOrderCheckLogModel>>;

  PLUIHistoricalViewController();
  ~PLUIHistoricalViewController() override;

  const std::shared_ptr<PLCkaOrderModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLCkaOrderModel> model) { model_ = std::move(model); }

  const Records& logList() const { return logList_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> noDataView();

  void viewDidLoad() override;
  void loadData();
  void setupUI();

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;

 private:
  std::shared_ptr<PLCkaOrderModel> model_;
  std::shared_ptr<PLBatchControl> batchinfoControl_;
  Records logList_;
  std::map<std::string, std::vector<std::string>> photoPaths_;  // by the record's unid
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noDataView_;
};
