#pragma once
// A chart tab of the report forms screen: a table of rows 280 high, each a chart row of the one
// record its report's chart query hands back (the no-data view while there is none). The delivery,
// repair and complaint tabs differ only in their `Kind`. Loads its own record through its own
// report-form service; a load supersedes the one still unanswered, so the tab always shows the
// filter last handed in. A failed load shows its text as a toast and keeps the charts. Main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLReportFormLatestQuery.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

class PLReportFormChartView : public ui::View,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
 public:
  // What one chart tab asks for and how it draws a row.
  struct Kind {
    const char* status;    // the body's `status`
    uint64_t requestKind;  // the service's query kind
    int64_t rows;          // fixed, whatever the answer holds
    // Draws row `index` of the record; `record` is null before the first answer.
    void (*fill)(PLHomeFormReportDeliverTableViewCell& cell, const PLRootModel* record,
                 int64_t index);
  };

  // A `Kind::fill` that draws the record as `Model` through the cell operation `op`; a record of
  // another model, like none, draws the rows of empty lists: their no-data views.
  template <class Model, void (PLHomeFormReportDeliverTableViewCell::*op)(const Model&, int64_t)>
  static void fillWith(PLHomeFormReportDeliverTableViewCell& cell, const PLRootModel* record,
                       int64_t index) {
    const auto* model = dynamic_cast<const Model*>(record);
    const Model none;
    (cell.*op)(model ? *model : none, index);
  }

  PLReportFormChartView(const Kind& kind, const ui::Rect& frame);

  // Stores the filter and loads.
  void siftRefreshingTraditionView(const os::Value& siftDic);
  // Loads with the stored filter.
  void setupChartDataReslut();

  const os::Value& siftDic() const { return siftDic_; }
  void setSiftDic(os::Value siftDic) { siftDic_ = std::move(siftDic); }
  // The last successful reply (at most one chart record); absent before.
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

  const Kind& kind_;
  os::Value siftDic_;
  std::optional<PLReportFormsHandel::Records> dataArrary_;
  std::shared_ptr<ui::TableView> traditionTableView_;
  std::shared_ptr<PLReportFormsHandel> reportFormsHandel_;
  PLReportFormLatestQuery latestQuery_;
};
