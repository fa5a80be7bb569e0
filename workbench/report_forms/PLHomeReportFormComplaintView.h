#pragma once
// The complaint tab's charts: two rows of 280, the complaint counts and the closing rate, each a
// chart row of the record the complaint-chart query hands back (the no-data view while there is
// none). Loads its own record through its own report-form service; a load supersedes the one
// still unanswered. A failed load shows its text as a toast and keeps the charts. Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLReportFormLatestQuery.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

class PLHomeReportFormComplaintView : public ui::View,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
 public:
  explicit PLHomeReportFormComplaintView(const ui::Rect& frame = ui::Rect());

  // Stores the filter and loads.
  void siftRefreshingTraditionView(const os::Value& siftDic);
  // Loads with the stored filter.
  void setupChartDataReslut();

  const os::Value& siftDic() const { return siftDic_; }
  void setSiftDic(os::Value siftDic) { siftDic_ = std::move(siftDic); }
  // The last successful reply (at most one PLReportFormChartComplainModel); absent before.
  const std::optional<PLReportFormsHandel::Records>& dataArrary() const { return dataArrary_; }

  // The table and the service, each made on first use.
  ui::TableView& traditionTableView();
  PLReportFormsHandel& reportFormsHandel();

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  void setDataArrary(PLReportFormsHandel::Records records);

  os::Value siftDic_;
  std::optional<PLReportFormsHandel::Records> dataArrary_;
  std::shared_ptr<ui::TableView> traditionTableView_;
  std::shared_ptr<PLReportFormsHandel> reportFormsHandel_;
  PLReportFormLatestQuery latestQuery_;
};
