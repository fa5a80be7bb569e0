/*
 * Shows two rankings of a report's defect record as table sections, each bar scaled to its own
 * ranking's largest count. A filter is stored, written into the request body and sent; the reply
 * comes back through setDataArrary, which derives both maxima and reloads the table. The table's
 * callbacks then read that stored record through record() and listOf(), so rows, heights and cells
 * agree as long as the record changes just before a reload. The table, the service and the body
 * are created on first use and kept.
 */
#include "workbench/report_forms/PLHomeFormReportFlawView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "workbench/report_forms/PLHomeFormReportFlawHeaderView.h"
#include "workbench/report_forms/PLHomeFormReportFlawTableViewCell.h"

namespace {

constexpr const char* kCell = "cell";
constexpr const char* kHeader = "headerView";

// The largest count of a ranking (a text that is not a number counts 0).
uint64_t largestCount(const std::optional<std::vector<PLReportFormChartItemModel>>& list) {
  // Starting at 0 means the result is never negative, so the cast to unsigned below cannot wrap.
  // Counts "12", absent and "7" give 12; an absent or empty list gives 0.
  int64_t largest = 0;
  if (list)
    for (const auto& entry : *list)
      largest = std::max(largest, entry.quantity ? os::textIntegerValue(*entry.quantity) : 0);
  return static_cast<uint64_t>(largest);
}

}  // namespace

PLHomeFormReportFlawView::PLHomeFormReportFlawView(const ui::Rect& frame) : ui::View(frame) {}

// Builds the table on the first call and returns the same one later. layoutSubviews and
// setDataArrary both come through here, so whichever runs first creates it.
ui::TableView& PLHomeFormReportFlawView::traditionTableView() {
  OS_ASSERT_MAIN_THREAD();
  if (traditionTableView_) return *traditionTableView_;
  traditionTableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Grouped);
  auto& table = *traditionTableView_;
  table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  table.setBackgroundColor(PLColorFromHex("#f5f5f5"));
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setRowHeight(50);
  table.setSectionHeaderHeight(68);
  table.setSectionFooterHeight(0);
  table.setEstimatedRowHeight(0);
  table.setEstimatedSectionHeaderHeight(0);
  table.setEstimatedSectionFooterHeight(0);
  table.registerClass<PLHomeFormReportFlawTableViewCell>(kCell);
  table.registerHeaderFooterClass<PLHomeFormReportFlawHeaderView>(kHeader);
  // The view is its own data source and delegate, so the table asks the callbacks below, which
  // must cope with no record being there yet.
  table.setDataSource(self<PLHomeFormReportFlawView>());
  table.setDelegate(self<PLHomeFormReportFlawView>());
  addSubview(traditionTableView_);
  return table;
}

PLReportFormsHandel& PLHomeFormReportFlawView::reportFormsHandel() {
  if (!reportFormsHandel_) reportFormsHandel_ = std::make_shared<PLReportFormsHandel>();
  return *reportFormsHandel_;
}

const std::shared_ptr<PLReportFormRequestModel>&
PLHomeFormReportFlawView::reportFormRequestModel() {
  if (!reportFormRequestModel_) reportFormRequestModel_ = PLReportFormRequestModel::model();
  return reportFormRequestModel_;
}

void PLHomeFormReportFlawView::layoutSubviews() {
  ui::View::layoutSubviews();
  auto& table = traditionTableView();
  // The frame is set just when it differs, so a repeated layout pass with unchanged bounds leaves
  // the table alone.
  if (!(table.frame() == bounds())) table.setFrame(bounds());
}

// ---- loading ----

void PLHomeFormReportFlawView::siftRefreshingTraditionView(const os::Value& siftDic) {
  OS_ASSERT_MAIN_THREAD();
  siftDic_ = siftDic;
  setupChartDataReslut();
}

// Sends the kept body with whatever filter is stored, so it also serves as a plain refresh. The
// reply arrives later, in setDataArrary.
void PLHomeFormReportFlawView::setupChartDataReslut() {
  OS_ASSERT_MAIN_THREAD();
  const auto& body = reportFormRequestModel();
  // Clears what the last load wrote first, so the kept body asks just what a new one would.
  body->writeChartFilter(siftDic_);
  // Set after writeChartFilter, which clears earlier values first; the other order could lose it.
  body->status = "4";
  // The callback holds the view weakly: a reply that arrives after the view is gone is dropped,
  // and a pending load does not keep the view alive.
  auto weak = std::weak_ptr<PLHomeFormReportFlawView>(self<PLHomeFormReportFlawView>());
  latestQuery_.send(reportFormsHandel(), body, 5, [weak](const PLReportFormsHandel::Records& list) {
    if (auto view = weak.lock()) view->setDataArrary(list);
  });
}

// Both maxima are worked out before reloadData, because cellForRowAtIndexPath puts them into every
// cell. Without a usable record they fall back to 0.
void PLHomeFormReportFlawView::setDataArrary(std::optional<PLReportFormsHandel::Records> records) {
  OS_ASSERT_MAIN_THREAD();
  dataArrary_ = std::move(records);
  const PLReportFormChartDefectModel* first = record();
  positionMaxValue_ = first ? largestCount(first->positionList) : 0;
  posProductionValue_ = first ? largestCount(first->posProductionList) : 0;
  traditionTableView().reloadData();
}

// ---- the table ----

const PLReportFormChartDefectModel* PLHomeFormReportFlawView::record() const {
  // Null covers three cases: nothing loaded, an empty reply, and a first entry of another type,
  // for which dynamic_cast gives null. The pointer refers into dataArrary_, so it must not be kept
  // across setDataArrary.
  if (!dataArrary_ || dataArrary_->empty()) return nullptr;
  return dynamic_cast<const PLReportFormChartDefectModel*>(dataArrary_->front().get());
}

const std::optional<std::vector<PLReportFormChartItemModel>>* PLHomeFormReportFlawView::listOf(
    int64_t section) const {
  // There are two levels of absence: a null result means no record at all, while a pointer to an
  // empty optional means a record without that ranking. Callers check both.
  const PLReportFormChartDefectModel* first = record();
  if (!first) return nullptr;
  return section == 0 ? &first->positionList : &first->posProductionList;
}

int64_t PLHomeFormReportFlawView::numberOfSectionsInTableView(ui::TableView&) {
  return 2;
}

int64_t PLHomeFormReportFlawView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // No rows before the first reply. After it, a missing or empty ranking still gets one row, which
  // holds the section's place.
  if (!dataArrary_) return 0;
  const auto* list = listOf(section);
  if (!list || !*list || (*list)->empty()) return 1;
  return static_cast<int64_t>((*list)->size());
}

std::optional<double> PLHomeFormReportFlawView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto* list = listOf(indexPath.section);
  // The height follows the same cases as the row count: a ranking of 3 gives 3 rows of 50, an
  // empty ranking one blank row of 200, and a reply without a record one row of height 0.
  if (!list) return 0.0;
  return *list && !(*list)->empty() ? 50.0 : 200.0;
}

std::shared_ptr<ui::TableViewCell> PLHomeFormReportFlawView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomeFormReportFlawTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCell, indexPath));
  cell->setColorType(static_cast<uint64_t>(indexPath.section));
  os::Value item = os::Value::object();
  const auto* list = listOf(indexPath.section);
  // The placeholder row of an empty ranking fails this test and takes the blank branch, so the
  // list is never indexed out of range.
  if (list && *list && indexPath.row < static_cast<int64_t>((*list)->size())) {
    const auto& entry = (**list)[static_cast<size_t>(indexPath.row)];
    item["title"] = entry.name.value_or("");
    item["value"] = entry.quantity.value_or("");
    // Each section is measured against its own maximum, so the top entry of either ranking fills
    // its scale.
    item["max"] = indexPath.section == 0 ? positionMaxValue_ : posProductionValue_;
  } else {
    item["title"] = "";
    item["value"] = "";
    item["max"] = 0;
  }
  cell->setItemModel(item);
  return cell;
}

std::shared_ptr<ui::View> PLHomeFormReportFlawView::viewForHeaderInSection(ui::TableView& tableView,
                                                                           int64_t section) {
  auto header = std::static_pointer_cast<PLHomeFormReportFlawHeaderView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier(kHeader));
  // Title and image are set for both sections on every call, since a dequeued header may still
  // show the other section's.
  header->setHeaderTitleName("报修部位Top10（件）");
  header->leftCircleView().setImage(ui::Image::named("flag_gn_16_16"));
  if (section == 1) {
    header->leftCircleView().setImage(ui::Image::named("pl_home_form_report_blue_tip"));
    header->setHeaderTitleName("报修部品Top10（件）");
  }
  return header;
}
