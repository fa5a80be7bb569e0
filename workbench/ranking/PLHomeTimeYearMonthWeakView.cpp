/*
 * Shows one record through a table whose data source and delegate are the view itself. Setting a
 * record reloads the table, which then asks back here for the row count, the cells and their
 * heights. The table is created by whichever comes first, a layout pass or a record, and later
 * layout passes keep it as large as the page.
 */
#include "workbench/ranking/PLHomeTimeYearMonthWeakView.h"

#include "platform/os/MainQueue.h"
#include "workbench/home/PLHomeTimeYearMonthWeakTableViewCell.h"

namespace {

constexpr int64_t kRows = 4;
constexpr double kGroupHeight = 198;
constexpr double kSatisfactionHeight = 422;
constexpr double kActivationHeadlineHeight = 86;

}  // namespace

PLHomeTimeYearMonthWeakView::PLHomeTimeYearMonthWeakView()
    : PLHomeTimeYearMonthWeakView(ui::Rect()) {}

PLHomeTimeYearMonthWeakView::PLHomeTimeYearMonthWeakView(const ui::Rect& frame) : ui::View(frame) {}

ui::TableView& PLHomeTimeYearMonthWeakView::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return *tableView_;
  tableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  auto& table = *tableView_;
  table.setScrollEnabled(false);
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setClipsToBounds(true);
  // Zero turns height estimates off, so the table measures its content from the real row heights,
  // which differ widely here.
  table.setEstimatedRowHeight(0);
  table.registerClass(PLHomeTimeYearMonthWeakTableViewCell::kReuseIdentifier,
                      [] { return std::make_shared<PLHomeTimeYearMonthWeakTableViewCell>(); });
  table.setDataSource(self<PLHomeTimeYearMonthWeakView>());
  table.setDelegate(self<PLHomeTimeYearMonthWeakView>());
  addSubview(tableView_);
  return table;
}

void PLHomeTimeYearMonthWeakView::layoutSubviews() {
  ui::View::layoutSubviews();
  auto& table = tableView();
  // The table may have been made while the page was still empty, so its frame is brought up to
  // date here; an equal frame is left alone.
  if (!(table.frame() == bounds())) table.setFrame(bounds());
}

void PLHomeTimeYearMonthWeakView::setHomeOperationModel(
    std::shared_ptr<PLHomeOperationalIndicatorModel> model) {
  OS_ASSERT_MAIN_THREAD();
  // The cells read the record while the table reloads, so the new one must be stored first. Fields
  // changed later inside the same record need another call to show.
  homeOperationModel_ = std::move(model);
  tableView().reloadData();
}

int64_t PLHomeTimeYearMonthWeakView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return kRows;
}

std::shared_ptr<ui::TableViewCell> PLHomeTimeYearMonthWeakView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast holds because this class is the one registered under the identifier.
  auto cell = std::static_pointer_cast<PLHomeTimeYearMonthWeakTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(
          PLHomeTimeYearMonthWeakTableViewCell::kReuseIdentifier, indexPath));
  cell->refreshingData(homeOperationModel_, indexPath.row);
  return cell;
}

// Heights add up to 198 + 198 + 422 + 198 = 1016, or 904 when the last row shows its headline
// alone. The table does not scroll, so a shorter page cuts off the lower rows.
std::optional<double> PLHomeTimeYearMonthWeakView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row == 2) return kSatisfactionHeight;
  if (indexPath.row == 3 && PLHomeTimeYearMonthWeakTableViewCell::showsActivationHeadlineOnly())
    return kActivationHeadlineHeight;
  return kGroupHeight;
}
