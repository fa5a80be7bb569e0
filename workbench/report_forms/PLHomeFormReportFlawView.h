#pragma once
// The defect tab's top-10 rankings: the positions and the products most often reported for
// repair, as two sections of bars in the reply's order, each bar the entry's count against the
// largest of its ranking. Loads its own record through its own report-form service with one
// request body for its life (each load first clears what the last one wrote); a load supersedes
// the one still unanswered. A failed load shows its text as a toast and keeps the rankings.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLReportFormChartDefectModel.h"
#include "workbench/report_forms/PLReportFormLatestQuery.h"
#include "workbench/report_forms/PLReportFormRequestModel.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

class PLHomeFormReportFlawView : public ui::View,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
 public:
  explicit PLHomeFormReportFlawView(const ui::Rect& frame = ui::Rect());

  // Stores the filter and loads.
  void siftRefreshingTraditionView(const os::Value& siftDic);
  // Loads with the stored filter.
  void setupChartDataReslut();

  const os::Value& siftDic() const { return siftDic_; }
  void setSiftDic(os::Value siftDic) { siftDic_ = std::move(siftDic); }
  // The last successful reply (one PLReportFormChartDefectModel); absent before.
  const std::optional<PLReportFormsHandel::Records>& dataArrary() const { return dataArrary_; }
  void setDataArrary(std::optional<PLReportFormsHandel::Records> records);
  uint64_t positionMaxValue() const { return positionMaxValue_; }
  uint64_t posProductionValue() const { return posProductionValue_; }

  // The table, the service and the kept body, each made on first use.
  ui::TableView& traditionTableView();
  PLReportFormsHandel& reportFormsHandel();
  const std::shared_ptr<PLReportFormRequestModel>& reportFormRequestModel();

  void layoutSubviews() override;

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;

 private:
  const PLReportFormChartDefectModel* record() const;
  const std::optional<std::vector<PLReportFormChartItemModel>>* listOf(int64_t section) const;

  os::Value siftDic_;
  std::optional<PLReportFormsHandel::Records> dataArrary_;
  uint64_t positionMaxValue_ = 0;
  uint64_t posProductionValue_ = 0;
  std::shared_ptr<ui::TableView> traditionTableView_;
  std::shared_ptr<PLReportFormsHandel> reportFormsHandel_;
  std::shared_ptr<PLReportFormRequestModel> reportFormRequestModel_;
  // Drops the answer of a load that a newer one replaced.
  PLReportFormLatestQuery latestQuery_;
};
