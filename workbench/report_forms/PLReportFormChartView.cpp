/*
 * Turns a filter into a chart request and the reply into table rows. A load writes the stored
 * filter into a request body and sends it through the latest-query object; the reply is stored and
 * the table reloaded, and each cell is then filled by the function in the tab's kind.
 */
#include "workbench/report_forms/PLReportFormChartView.h"

#include "platform/os/MainQueue.h"
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

namespace {

constexpr const char* kCell = "cell";
constexpr double kRowHeight = 280;

}  // namespace

// The kind is held by reference, so it must outlive the view.
PLReportFormChartView::PLReportFormChartView(const Kind& kind, const ui::Rect& frame)
    : ui::View(frame), kind_(kind) {}

ui::TableView& PLReportFormChartView::traditionTableView() {
  OS_ASSERT_MAIN_THREAD();
  if (traditionTableView_) return *traditionTableView_;
  traditionTableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  auto& table = *traditionTableView_;
  table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setRowHeight(kRowHeight);
  // Zero turns height estimates off, so the content height comes from the fixed row height.
  table.setEstimatedRowHeight(0);
  table.registerClass<PLHomeFormReportDeliverTableViewCell>(kCell);
  table.setDataSource(self<PLReportFormChartView>());
  table.setDelegate(self<PLReportFormChartView>());
  addSubview(traditionTableView_);
  return table;
}

PLReportFormsHandel& PLReportFormChartView::reportFormsHandel() {
  if (!reportFormsHandel_) reportFormsHandel_ = std::make_shared<PLReportFormsHandel>();
  return *reportFormsHandel_;
}

void PLReportFormChartView::layoutSubviews() {
  ui::View::layoutSubviews();
  // The first layout pass creates the table if nothing has asked for it yet.
  auto& table = traditionTableView();
  if (!(table.frame() == bounds())) table.setFrame(bounds());
}

// ---- loading ----

void PLReportFormChartView::siftRefreshingTraditionView(const os::Value& siftDic) {
  OS_ASSERT_MAIN_THREAD();
  siftDic_ = siftDic;
  setupChartDataReslut();
}

void PLReportFormChartView::setupChartDataReslut() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLReportFormRequestModel::model();
  body->status = kind_.status;
  body->writeChartFilter(siftDic_);
  // The reply handler holds the view weakly: a pending request does not keep the view alive, and a
  // reply after its end is dropped.
  auto weak = std::weak_ptr<PLReportFormChartView>(self<PLReportFormChartView>());
  latestQuery_.send(reportFormsHandel(), body, kind_.requestKind,
                    [weak](const PLReportFormsHandel::Records& list) {
                      if (auto view = weak.lock()) view->setDataArrary(list);
                    });
}

void PLReportFormChartView::setDataArrary(PLReportFormsHandel::Records records) {
  OS_ASSERT_MAIN_THREAD();
  dataArrary_ = std::move(records);
  traditionTableView().reloadData();
}

// ---- the table ----

int64_t PLReportFormChartView::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The rows exist even before a reply; their cells are then filled from a null record.
  return kind_.rows;
}

std::shared_ptr<ui::TableViewCell> PLReportFormChartView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast relies on this identifier being registered with this very cell class when the table
  // is made.
  auto cell = std::static_pointer_cast<PLHomeFormReportDeliverTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCell, indexPath));
  // An absent reply and an empty one both give null. The rows share the first record, and the row
  // number tells the fill function which chart to draw.
  const PLRootModel* record =
      dataArrary_ && !dataArrary_->empty() ? dataArrary_->front().get() : nullptr;
  kind_.fill(*cell, record, indexPath.row);
  return cell;
}
