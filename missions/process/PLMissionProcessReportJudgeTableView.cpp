/*
 * Lists the workers to be rated and answers the table's questions about rows, heights and footer
 * from two stored lists. setDataArray fills both lists, sets the row height and reloads; the
 * callbacks then read them. With workers and dimensions present, each row gets a rating cell bound
 * to its worker. Otherwise the row count is 0 and the footer takes the full height with the
 * placeholder.
 */
#include "missions/process/PLMissionProcessReportJudgeTableView.h"

#include "missions/process/PLMissionProcessReportJudgeCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"

std::shared_ptr<PLMissionProcessReportJudgeTableView> PLMissionProcessReportJudgeTableView::make(
    const ui::Rect& frame) {
  auto table = std::make_shared<PLMissionProcessReportJudgeTableView>(frame);
  // Source and delegate are set here and not in the constructor, because the shared pointer to the
  // table exists only once construction is over.
  table->setDataSource(table);
  table->setDelegate(table);
  return table;
}

PLMissionProcessReportJudgeTableView::PLMissionProcessReportJudgeTableView(const ui::Rect& frame)
    : ui::TableView(frame, ui::TableViewStyle::Plain) {
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setScrollEnabled(false);
  registerNib(ui::Nib::nibWithName(PLMissionProcessReportJudgeCell::kIdentifier),
              PLMissionProcessReportJudgeCell::kIdentifier);
}

PLMissionProcessReportJudgeTableView::~PLMissionProcessReportJudgeTableView() = default;

double PLMissionProcessReportJudgeTableView::rowHeight() const {
  // With 3 dimensions this is 46 × 3 + 65 + 17 = 220, which matches the details area plus the star
  // container that the cell lays out.
  return PLMissionProcessReportJudgeCell::kLineHeight * static_cast<double>(evaluateInfos_.size()) +
         PLMissionProcessReportJudgeCell::kDetailsHeight +
         PLMissionProcessReportJudgeCell::kLinesTop;
}

void PLMissionProcessReportJudgeTableView::setDataArray(Workers workers) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(workers);
  // Cleared first, so that a missing first worker, or one without ratings, leaves no dimensions of
  // the former list behind.
  evaluateInfos_.clear();
  if (!dataArray_.empty() && dataArray_.front() && dataArray_.front()->starArray)
    evaluateInfos_ = *dataArray_.front()->starArray;
  setRowHeight(rowHeight());
  reloadData();
}

double PLMissionProcessReportJudgeTableView::getHeight() const {
  if (!hasRows()) return 0;
  return rowHeight() * static_cast<double>(dataArray_.size());
}

std::shared_ptr<PLNoContentInfromationView> PLMissionProcessReportJudgeTableView::noneView() {
  OS_ASSERT_MAIN_THREAD();
  if (!noneView_) {
    noneView_ = std::make_shared<PLNoContentInfromationView>();
    // The block of the moment of the tap, also when it was set after the placeholder was made.
    auto weak = weakSelf<PLMissionProcessReportJudgeTableView>();
    // The table owns the placeholder and the placeholder holds this block, so the block refers to
    // the table weakly.
    noneView_->setClicked([weak] {
      auto self = weak.lock();
      if (self && self->noMould_) self->noMould_();
    });
    noneView_->noContentRemark()->setText(kNoneText);
  }
  return noneView_;
}

// ---- the table ----

int64_t PLMissionProcessReportJudgeTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Workers without dimensions also count as no rows, in step with hasRows and getHeight.
  return evaluateInfos_.empty() ? 0 : static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionProcessReportJudgeTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionProcessReportJudgeCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionProcessReportJudgeCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  if (!cell || row >= dataArray_.size()) return cell;
  cell->setModel(dataArray_[row]);
  // The flag and the block below are handed over when a row is requested; setting them on the
  // table later does not by itself touch rows already made.
  cell->setUserInteractionEnabled(couldClick_);
  cell->setDidChangeStarRate(didChangeStarRate_);
  return cell;
}

std::optional<double> PLMissionProcessReportJudgeTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return rowHeight();
}

std::optional<double> PLMissionProcessReportJudgeTableView::heightForFooterInSection(ui::TableView&,
                                                                                     int64_t) {
  // Without rows the footer fills the table's own height, which gives the placeholder its room.
  return hasRows() ? 0 : bounds().height();
}

std::shared_ptr<ui::View> PLMissionProcessReportJudgeTableView::viewForFooterInSection(
    ui::TableView&, int64_t) {
  if (hasRows()) return std::make_shared<ui::View>();
  return noneView();
}
