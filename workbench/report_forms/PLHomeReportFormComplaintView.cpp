/*
 * Feeds a fixed two-row table from a single record. A new filter is stored and sent by
 * `setupChartDataReslut`; the reply goes to `setDataArrary`, which swaps the list and reloads, and
 * both rows then draw from its first record, told apart by row number. The table is made on first
 * use, by a layout pass, a reply or an outside caller, whichever comes first.
 */
#include "workbench/report_forms/PLHomeReportFormComplaintView.h"

#include "platform/os/MainQueue.h"
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"
#include "workbench/report_forms/PLReportFormChartComplainModel.h"

namespace {

constexpr const char* kCell = "cell";
constexpr double kRowHeight = 280;

}  // namespace

PLHomeReportFormComplaintView::PLHomeReportFormComplaintView(const ui::Rect& frame)
    : ui::View(frame) {}

ui::TableView& PLHomeReportFormComplaintView::traditionTableView() {
  OS_ASSERT_MAIN_THREAD();
  if (traditionTableView_) return *traditionTableView_;
  traditionTableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  auto& table = *traditionTableView_;
  table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setRowHeight(kRowHeight);
  // Zero turns height estimates off, so the content height is exactly 2 x 280 = 560 from the
  // start.
  table.setEstimatedRowHeight(0);
  table.registerClass<PLHomeFormReportDeliverTableViewCell>(kCell);
  table.setDataSource(self<PLHomeReportFormComplaintView>());
  table.setDelegate(self<PLHomeReportFormComplaintView>());
  addSubview(traditionTableView_);
  return table;
}

PLReportFormsHandel& PLHomeReportFormComplaintView::reportFormsHandel() {
  if (!reportFormsHandel_) reportFormsHandel_ = std::make_shared<PLReportFormsHandel>();
  return *reportFormsHandel_;
}

void PLHomeReportFormComplaintView::layoutSubviews() {
  ui::View::layoutSubviews();
  auto& table = traditionTableView();
  // The table may have been made while the bounds were still empty, so its size is corrected here,
  // and only when it differs.
  if (!(table.frame() == bounds())) table.setFrame(bounds());
}

// ---- loading ----

void PLHomeReportFormComplaintView::siftRefreshingTraditionView(const os::Value& siftDic) {
  OS_ASSERT_MAIN_THREAD();
  siftDic_ = siftDic;
  setupChartDataReslut();
}

void PLHomeReportFormComplaintView::setupChartDataReslut() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLReportFormRequestModel::model();
  body->status = "3";
  body->writeChartFilter(siftDic_);
  // A reply that arrives after the view is gone is dropped instead of keeping the view alive.
  auto weak = std::weak_ptr<PLHomeReportFormComplaintView>(self<PLHomeReportFormComplaintView>());
  latestQuery_.send(reportFormsHandel(), body, 4, [weak](const PLReportFormsHandel::Records& list) {
    if (auto view = weak.lock()) view->setDataArrary(list);
  });
}

void PLHomeReportFormComplaintView::setDataArrary(PLReportFormsHandel::Records records) {
  OS_ASSERT_MAIN_THREAD();
  // An empty reply also replaces the old records, which sends both rows back to their no-data
  // views.
  dataArrary_ = std::move(records);
  traditionTableView().reloadData();
}

// ---- the table ----

int64_t PLHomeReportFormComplaintView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 2;
}

std::shared_ptr<ui::TableViewCell> PLHomeReportFormComplaintView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomeFormReportDeliverTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCell, indexPath));
  // Points into `dataArrary_`, so it is good only until the next reply replaces the list. A first
  // record of another type leaves it null, just like an empty list.
  const PLReportFormChartComplainModel* record = nullptr;
  if (dataArrary_ && !dataArrary_->empty())
    record = dynamic_cast<const PLReportFormChartComplainModel*>(dataArrary_->front().get());
  // No record yet draws the rows of empty lists: their no-data views.
  const PLReportFormChartComplainModel none;
  cell->complaintContentData(record ? *record : none, indexPath.row);
  return cell;
}
